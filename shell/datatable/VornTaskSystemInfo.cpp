/*
 * Ties cells 1 to 13, except cell 3, to the row's fields. Reward is kept as plain text while
 * EnergyReward is an integer, and the field named Double is a flag, not a number.
 */
#include "shell/datatable/VornTaskSystemInfo.h"

namespace Vorn::Main {

void VornTaskSystemInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Int(2, "TaskType", TaskType);
  fields.Int(4, "PlayerDataId", PlayerDataId);
  fields.Int(5, "PoolType", PoolType);
  fields.Text(6, "TaskNameKey", TaskNameKey);
  fields.Int(7, "TaskTarget", TaskTarget);
  fields.Text(8, "Reward", Reward);
  fields.Int(9, "SystemType", SystemType);
  fields.Int(10, "ResetType", ResetType);
  fields.Flag(11, "Double", Double);
  fields.Int(12, "EnergyReward", EnergyReward);
  fields.Int(13, "Popup", Popup);
}

}  // namespace Vorn::Main
