/*
 * Ties the id to cell 1 and the other fields to cells 3 to 7; Volume is a float.
 */
#include "shell/datatable/VornSoundInfo.h"

namespace Vorn::Main {

void VornSoundInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Text(3, "AssetName", AssetName);
  fields.Real(4, "Volume", Volume);
  fields.Int(5, "Type", Type);
  fields.Int(6, "Priority", Priority);
  fields.Flag(7, "Loop", Loop);
}

}  // namespace Vorn::Main
