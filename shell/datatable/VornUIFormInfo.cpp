/*
 * Ties the id to cell 1 and the form's settings to cells 3 to 8, and carries out both parse
 * operations itself. A failed parse logs the row's error as a warning and returns false.
 */
#include "shell/datatable/VornUIFormInfo.h"

#include "engine/core/Log.h"

namespace Vorn::Main {

void VornUIFormInfo::Columns(DataRowFields& fields) {
  fields.Int(1, "Id", m_Id);
  fields.Text(3, "RootName", mRootName);
  fields.Text(4, "ModuleName", mModuleName);
  fields.Text(5, "AssetName", mAssetName);
  fields.Text(6, "UIGroupName", mUIGroupName);
  fields.Flag(7, "AllowMultiInstance", mAllowMultiInstance);
  fields.Flag(8, "PauseCoveredUIForm", mPauseCoveredUIForm);
}

// parseError() is read only after ParseTextRow has failed, so the warning describes this parse.
bool VornUIFormInfo::ParseDataRow(const std::string& dataRowString, const std::any&) {
  if (ParseTextRow(dataRowString)) return true;
  engine::Log::Warning("Can not parse data row: " + parseError());
  return false;
}

// Same result and warning as the text form.
bool VornUIFormInfo::ParseDataRow(const std::vector<uint8_t>& dataRowBytes, int startIndex, int length,
                                  const std::any&) {
  if (ParseBinaryRow(dataRowBytes, startIndex, length)) return true;
  engine::Log::Warning("Can not parse data row: " + parseError());
  return false;
}

}  // namespace Vorn::Main
