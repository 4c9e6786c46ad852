/*
 * Ties the id and AssetName to cells 1 and 3.
 */
#include "shell/datatable/VornEntityInfo.h"

namespace Vorn::Main {

void VornEntityInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Text(3, "AssetName", AssetName);
}

}  // namespace Vorn::Main
