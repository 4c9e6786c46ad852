/*
 * Ties cells 1 to 12 to fields. Frequency, FrequencyType and RewardType are single integers here,
 * while VornLocalMissionInfo reads lists under the same names. RewardAmount and CostAssets are
 * doubles.
 */
#include "shell/datatable/VornLocalWithdrawalInfo.h"

namespace Vorn::Main {

void VornLocalWithdrawalInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Text(2, "MissionId", MissionId);
  fields.Text(3, "Name", Name);
  fields.Double(4, "RewardAmount", RewardAmount);
  fields.Double(5, "CostAssets", CostAssets);
  fields.Int(6, "Frequency", Frequency);
  fields.Text(7, "AssetName", AssetName);
  fields.Int(8, "FrequencyType", FrequencyType);
  fields.Flag(9, "IsExtreme", IsExtreme);
  fields.Int(10, "RewardType", RewardType);
  fields.Text(11, "CountryCode", CountryCode);
  fields.Text(12, "Currency", Currency);
}

}  // namespace Vorn::Main
