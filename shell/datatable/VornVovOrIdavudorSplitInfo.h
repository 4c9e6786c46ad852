#pragma once
// Row of the table "VovOrIdavudorSplitInfo". One band of princess rows and the largest gate counts of both sides in it.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/datatable/VornDataRow.h"

namespace Vorn::Main {

class VornVovOrIdavudorSplitInfo : public VornDataRow {
 public:
  int GroundMin = 0;
  int GroundMax = 0;
  int PlayerOneMaxMultiple = 0;
  int PlayerTwoMaxMultiple = 0;

  void Columns(DataRowFields& fields) override;
};

}  // namespace Vorn::Main
