#pragma once
// The level columns the bars occupy on one field row.
#include <vector>

namespace Vorn::Main {

struct VovOridavudorObsData {
  int row = 0;
  std::vector<int> columns;
};

}  // namespace Vorn::Main
