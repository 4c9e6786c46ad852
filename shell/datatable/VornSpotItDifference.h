#pragma once
// Row of the table "SpotItDifference". One SpotItDifference content package and its picture ids.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornSpotItDifference : public VornDataRow {
 public:
  std::string Name;
  std::string Icon;
  std::vector<int32_t> Content;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
