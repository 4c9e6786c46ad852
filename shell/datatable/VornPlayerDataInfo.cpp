/*
 * Ties four integers to cells: the id to 1, the others to 3 to 5.
 */
#include "shell/datatable/VornPlayerDataInfo.h"

namespace Vorn::Main {

void VornPlayerDataInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Int(3, "DataType", DataType);
  fields.Int(4, "SaveType", SaveType);
  fields.Int(5, "ResetType", ResetType);
}

}  // namespace Vorn::Main
