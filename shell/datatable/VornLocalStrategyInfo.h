#pragma once
// Row of the table "LocalStrategyInfo". A strategy id and its position in every per-strategy list.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornLocalStrategyInfo : public VornDataRow {
 public:
  int StrategyId = 0;
  int Index = 0;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
