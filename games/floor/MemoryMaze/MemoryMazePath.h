#pragma once
// Shortest walks over a maze grid: a breadth-first distance field from the target over the cells
// whose value is not 0, and the walk from a start that steps each time to the first neighbour
// (+x, -x, +y, -y) one step nearer. That is the least length, and among walks of that length the
// one an exhaustive search leaving each cell in the same order finds first, at a cost linear in the
// cells however open the floor is.
#include <vector>

#include "games/floor/common/XZGrid.h"

namespace Vorn::Main {

struct MemoryMazeCell {
  int x = 0;
  int y = 0;
  bool operator==(const MemoryMazeCell& o) const { return x == o.x && y == o.y; }
};

class MemoryMazePath {
 public:
  // Steps from every cell to (tx, ty), entry y * width + x; -1 where no walk leads there.
  static std::vector<int> Distances(const XZGrid& grid, int tx, int ty);
  // The steps of the shortest walk from (x, y) to (tx, ty): 0 on the target, -1 from a hole, from
  // outside the grid or without a walk.
  static int Length(const XZGrid& grid, int x, int y, int tx, int ty);
  // The cells of that walk, the start first and the target last; empty without one.
  static std::vector<MemoryMazeCell> Walk(const XZGrid& grid, int x, int y, int tx, int ty);
};

}  // namespace Vorn::Main
