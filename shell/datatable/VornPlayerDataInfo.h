#pragma once
// Row of the table "PlayerDataInfo". One player counter: the event kind it follows, its merge rule and reset group.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornPlayerDataInfo : public VornDataRow {
 public:
  int DataType = 0;
  int SaveType = 0;
  int ResetType = 0;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
