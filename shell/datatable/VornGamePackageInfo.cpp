/*
 * Ties the id to cell 1 and the other fields to cells 3 to 9. Cell 2 is not read.
 */
#include "shell/datatable/VornGamePackageInfo.h"

namespace Vorn::Main {

void VornGamePackageInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Int(3, "GameID", GameID);
  fields.Int(4, "PackageID", PackageID);
  fields.Int(5, "Index", Index);
  fields.Flag(6, "IsDefault", IsDefault);
  fields.Int(7, "GoldPrice", GoldPrice);
  fields.Text(8, "EquipText", EquipText);
  fields.Text(9, "PackageText", PackageText);
}

}  // namespace Vorn::Main
