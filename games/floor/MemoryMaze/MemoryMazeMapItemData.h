#pragma once
// One maze map of the map file: the winner's score (Length) and the cell values, cell (x, y) at
// entry y * 11 + x; 1 is a floor tile, 0 a hole.
#include <vector>

namespace Vorn::Main {

struct MemoryMazeMapItemData {
  int Length = 0;
  std::vector<int> ItemValues;
};

}  // namespace Vorn::Main
