#pragma once
// Row of the table "UIFormInfo". A form id: where its asset lies, its group, and its multi-instance and pause flags.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornUIFormInfo : public VornDataRow {
 public:
  std::string RootName;
  std::string ModuleName;
  std::string AssetName;
  std::string UIGroupName;
  bool AllowMultiInstance = false;
  bool PauseCoveredUIForm = false;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
