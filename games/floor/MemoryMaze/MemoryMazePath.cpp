/*
 * Finds shortest walks over the grid in steps along the four sides of a cell. Distances spreads
 * breadth first from the target, and Length and Walk read their answers from its table, which
 * works because a step can be taken both ways.
 */
#include "games/floor/MemoryMaze/MemoryMazePath.h"

#include <deque>

namespace Vorn::Main {

namespace {

constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// IsInside comes first so that cells beyond the edge are neither read nor turned into a Slot.
bool Passable(const XZGrid& grid, int x, int y) { return grid.IsInside(x, y) && grid.GetValue(x, y) != 0; }

size_t Slot(const XZGrid& grid, int x, int y) {
  return static_cast<size_t>(y) * static_cast<size_t>(grid.Width()) + static_cast<size_t>(x);
}

}  // namespace

std::vector<int> MemoryMazePath::Distances(const XZGrid& grid, int tx, int ty) {
  std::vector<int> distance(static_cast<size_t>(grid.Width()) * static_cast<size_t>(grid.Height()), -1);
  if (!Passable(grid, tx, ty)) return distance;
  std::deque<MemoryMazeCell> queue{{tx, ty}};
  distance[Slot(grid, tx, ty)] = 0;
  while (!queue.empty()) {
    MemoryMazeCell c = queue.front();
    queue.pop_front();
    int d = distance[Slot(grid, c.x, c.y)];
    for (const auto& step : kSteps) {
      int nx = c.x + step[0], ny = c.y + step[1];
      // A cell that has a distance is skipped: breadth-first order reached it by a shortest way
      // already.
      if (!Passable(grid, nx, ny) || distance[Slot(grid, nx, ny)] >= 0) continue;
      distance[Slot(grid, nx, ny)] = d + 1;
      queue.push_back({nx, ny});
    }
  }
  return distance;
}

int MemoryMazePath::Length(const XZGrid& grid, int x, int y, int tx, int ty) {
  if (!Passable(grid, x, y)) return -1;
  return Distances(grid, tx, ty)[Slot(grid, x, y)];
}

std::vector<MemoryMazeCell> MemoryMazePath::Walk(const XZGrid& grid, int x, int y, int tx, int ty) {
  std::vector<MemoryMazeCell> walk;
  if (!Passable(grid, x, y)) return walk;
  const std::vector<int> distance = Distances(grid, tx, ty);
  int d = distance[Slot(grid, x, y)];
  if (d < 0) return walk;
  walk.push_back({x, y});
  while (d > 0) {
    // A cell at distance d > 0 was reached from a neighbour at d - 1, so one is found; among
    // equals the order of kSteps decides. The walk ends up with d + 1 cells, both ends included.
    for (const auto& step : kSteps) {
      int nx = x + step[0], ny = y + step[1];
      if (Passable(grid, nx, ny) && distance[Slot(grid, nx, ny)] == d - 1) {
        x = nx;
        y = ny;
        break;
      }
    }
    --d;
    walk.push_back({x, y});
  }
  return walk;
}

}  // namespace Vorn::Main
