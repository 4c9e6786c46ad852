#pragma once
// An area of the score grid (5 x 5 cells, fewer in the last column and row): its centre, size,
// owner and the cells each seat holds in it. It only guides the computer painters.
#include <array>

#include "engine/math/MathTypes.h"

namespace Vorn::Main {

class ColoringArea {
 public:
  engine::Vector3 Position{0, 0, 0};
  int TotalCount = 0;
  int PlayerIndex = 0;                         // 0: no owner
  std::array<int, 4> ColorCounts{0, 0, 0, 0};  // seats 1 to 4

  void Reset() {
    PlayerIndex = 0;
    ColorCounts.fill(0);
  }
  // A seat holding more than half of the area owns it; an owner keeps the area until then, also
  // when its own share falls to half or below.
  void UpdatePlayerIndex() {
    for (int k = 0; k < 4; ++k) {
      if (TotalCount > 0 && static_cast<double>(ColorCounts[k]) / TotalCount > 0.5) PlayerIndex = k + 1;
    }
  }
};

}  // namespace Vorn::Main
