#pragma once
// Row of the table "VovOrIdavudorLevelInfo". One VovOridavudor level: row, column and length of each bar.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornVovOrIdavudorLevelInfo : public VornDataRow {
 public:
  std::vector<int32_t> Row;
  std::vector<int32_t> Column;
  std::vector<int32_t> Size;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
