#include "shell/datatable/VornUIFormInfo.h"

namespace Vorn::Main {

void VornUIFormInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Text(3, "RootName", RootName);
  fields.Text(4, "ModuleName", ModuleName);
  fields.Text(5, "AssetName", AssetName);
  fields.Text(6, "UIGroupName", UIGroupName);
  fields.Flag(7, "AllowMultiInstance", AllowMultiInstance);
  fields.Flag(8, "PauseCoveredUIForm", PauseCoveredUIForm);
}

}  // namespace Vorn::Main
