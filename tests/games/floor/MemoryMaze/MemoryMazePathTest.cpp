#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <vector>

#include "MemoryMazeFixture.h"
#include "engine/core/Random.h"
#include "games/floor/MemoryMaze/MemoryMazePath.h"

namespace Vorn::Main {

namespace {

// The exhaustive search the walk stands in for: every simple walk, each cell left towards +x, -x,
// +y, -y; the first of the least length is kept (walks no shorter than it are cut, which changes
// nothing of the result).
std::vector<MemoryMazeCell> Exhaustive(const XZGrid& grid, int x, int y, int tx, int ty) {
  std::vector<MemoryMazeCell> best, current;
  size_t bestSize = SIZE_MAX;
  std::vector<bool> visited(static_cast<size_t>(grid.Width() * grid.Height()), false);
  std::function<void(int, int)> search = [&](int cx, int cy) {
    if (!grid.IsInside(cx, cy) || grid.GetValue(cx, cy) == 0) return;
    size_t slot = static_cast<size_t>(cy * grid.Width() + cx);
    if (visited[slot] || current.size() + 1 >= bestSize) return;
    current.push_back({cx, cy});
    visited[slot] = true;
    if (cx == tx && cy == ty) {
      best = current;
      bestSize = current.size();
    } else {
      search(cx + 1, cy);
      search(cx - 1, cy);
      search(cx, cy + 1);
      search(cx, cy - 1);
    }
    current.pop_back();
    visited[slot] = false;
  };
  search(x, y);
  return best;
}

}  // namespace

TEST(MemoryMazePathTest, ACorridorFromACornerIsWalkedCellByCellAndHolesOrOutsideHaveNoWalk) {
  // One corridor: from (10, 0) left along y = 0 to x = 5, then up to the diamond.
  std::vector<std::string> lines(15, "...........");
  for (int i = 7; i <= 14; ++i) lines[static_cast<size_t>(i)][5] = '#';
  lines[14] = ".....######";
  const XZGrid grid = MemoryMazeMaps::MakeGrid(MazeMap(lines).ItemValues);
  std::vector<MemoryMazeCell> walk = MemoryMazePath::Walk(grid, 10, 0, 5, 7);
  std::vector<MemoryMazeCell> expected;
  for (int x = 10; x >= 5; --x) expected.push_back({x, 0});
  for (int y = 1; y <= 7; ++y) expected.push_back({5, y});
  EXPECT_EQ(walk, expected);
  EXPECT_EQ(MemoryMazePath::Length(grid, 10, 0, 5, 7), static_cast<int>(expected.size()) - 1);
  EXPECT_EQ(MemoryMazePath::Length(grid, 5, 7, 5, 7), 0);
  for (const MemoryMazeCell& c : {MemoryMazeCell{0, 0}, MemoryMazeCell{-1, 0}, MemoryMazeCell{11, 0},
                                  MemoryMazeCell{5, 15}, MemoryMazeCell{5, 8}}) {
    EXPECT_EQ(MemoryMazePath::Length(grid, c.x, c.y, 5, 7), -1) << c.x << "," << c.y;
    EXPECT_TRUE(MemoryMazePath::Walk(grid, c.x, c.y, 5, 7).empty());
  }
}

TEST(MemoryMazePathTest, OfTwoEqualWalksTheOneLeavingTowardsPlusXThenMinusXThenPlusYThenMinusYIsTaken) {
  // A ring round the diamond: from (5, 5) both ways round are four steps.
  std::vector<std::string> lines(15, "...........");
  lines[7] = "...##.##...";  // y = 7: (3, 7), (4, 7), (6, 7), (7, 7)... and the diamond
  lines[7][5] = '#';
  lines[8] = "...#...#...";  // y = 6
  lines[9] = "...#####...";  // y = 5
  const XZGrid grid = MemoryMazeMaps::MakeGrid(MazeMap(lines).ItemValues);
  std::vector<MemoryMazeCell> walk = MemoryMazePath::Walk(grid, 5, 5, 5, 7);
  ASSERT_EQ(walk.size(), 7u);
  EXPECT_EQ(walk[1], (MemoryMazeCell{6, 5}));  // +x first
  EXPECT_EQ(walk[3], (MemoryMazeCell{7, 6}));
}

TEST(MemoryMazePathTest, TheWalkIsTheExhaustiveSearchsOnOpenFloor) {
  // Open patches round the diamond, where the exhaustive search still ends: the same walk.
  engine::Random::InitState(11);
  for (int round = 0; round < 40; ++round) {
    std::vector<int> values(MemoryMazeMaps::CellCount, 0);
    for (int x = 2; x <= 8; ++x)
      for (int y = 3; y <= 10; ++y) values[static_cast<size_t>(y * 11 + x)] = engine::Random::Range(0, 10) < 7 ? 1 : 0;
    values[82] = 1;
    const XZGrid grid = MemoryMazeMaps::MakeGrid(values);
    for (int x = 2; x <= 8; ++x) {
      for (int y = 3; y <= 10; y += 7) {
        std::vector<MemoryMazeCell> expected = Exhaustive(grid, x, y, 5, 7);
        EXPECT_EQ(MemoryMazePath::Walk(grid, x, y, 5, 7), expected) << round << ": " << x << "," << y;
        EXPECT_EQ(MemoryMazePath::Length(grid, x, y, 5, 7), static_cast<int>(expected.size()) - 1);
      }
    }
  }
}

TEST_F(MemoryMazeFixture, ARandomNeighbourIsAnyCellBesideInTheGridWithEqualChance) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 3);
  struct Case {
    int x, y;
    std::vector<MemoryMazeCell> around;
  };
  for (const Case& c : {Case{0, 0, {{1, 0}, {0, 1}}}, Case{5, 7, {{6, 7}, {4, 7}, {5, 8}, {5, 6}}}}) {
    std::map<std::pair<int, int>, int> counts;
    const int draws = 4000;
    for (int k = 0; k < draws; ++k) {
      int i = 0, j = 0;
      manager()->grid()->GetIndex(manager()->GetAiRandomPosition(Centre(c.x, c.y)), i, j);
      ++counts[{i, j}];
    }
    ASSERT_EQ(counts.size(), c.around.size());
    for (const MemoryMazeCell& n : c.around) {
      const double share = static_cast<double>(counts[{n.x, n.y}]) / draws;
      EXPECT_NEAR(share, 1.0 / static_cast<double>(c.around.size()), 0.03) << n.x << "," << n.y;
    }
  }
}

}  // namespace Vorn::Main
