#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "games/floor/common/XZGrid.h"

namespace Vorn::Main {
namespace {

// 3 x 2 cells of 0.5 from (-1, 2, 4): x from -1 to 0.5, z from 4 to 5.
XZGrid SmallGrid() { return XZGrid(3, 2, 0.5f, {-1, 2, 4}); }

TEST(XZGrid, IndicesRoundDownAndTheFarEdgeIsInsideButHoldsNoCell) {
  XZGrid grid = SmallGrid();
  grid.Fill({1, 2, 3, 4, 5, 6});
  struct Case {
    engine::Vector3 p;
    int i, j;
    bool inside;
    int value;
  };
  const Case cases[] = {
      {{-1, 0, 4}, 0, 0, true, 1},            // the origin corner; y is ignored
      {{-0.26f, 9, 4.75f}, 1, 1, true, 5},    //
      {{0.5f, 2, 4.2f}, 3, 0, true, 0},       // the far x edge: inside, but cell 3 is no cell
      {{-0.5f, 2, 5}, 1, 2, true, 0},         // the far z edge
      {{-1.001f, 2, 4.1f}, -1, 0, false, 0},  // just left of the origin: column -1, not 0
      {{-1.2f, 2, 3.9f}, -1, -1, false, 0},
  };
  for (const Case& c : cases) {
    int i = 0, j = 0;
    grid.GetIndex(c.p, i, j);
    EXPECT_EQ(std::tie(i, j), std::tie(c.i, c.j)) << c.p.x << "," << c.p.z;
    EXPECT_EQ(grid.Contains(c.p), c.inside) << c.p.x << "," << c.p.z;
    EXPECT_EQ(grid.GetValue(c.p), c.value) << c.p.x << "," << c.p.z;
  }
  // Corners and centres keep the origin's height.
  EXPECT_EQ(grid.GetWorldPosition(2, 1), engine::Vector3(0, 2, 4.5f));
  EXPECT_EQ(grid.GetWorldCenterPosition(2, 1), engine::Vector3(0.25f, 2, 4.75f));
  // A position far off a grid (or not a number) gives an index no grid holds, never a wrapped one.
  int i = 0, j = 0;
  grid.GetIndex({1e30f, 0, -1e30f}, i, j);
  EXPECT_GT(i, 1 << 20);
  EXPECT_LT(j, -(1 << 20));
}

TEST(XZGrid, SetValueReportsEveryWriteInsideAndNothingOutside) {
  XZGrid grid = SmallGrid();
  std::vector<std::vector<int>> calls;
  grid.OnGridValueChanged = [&calls](int i, int j, int oldValue, int newValue) {
    calls.push_back({i, j, oldValue, newValue});
  };
  grid.SetValue(-1, 0, 7);
  grid.SetValue(3, 0, 7);
  grid.SetValue(0, 2, 7);
  EXPECT_TRUE(calls.empty());
  grid.SetValue(2, 1, 7);
  grid.SetValue(2, 1, 7);  // the same value is still reported
  EXPECT_EQ(calls, (std::vector<std::vector<int>>{{2, 1, 0, 7}, {2, 1, 7, 7}}));
  EXPECT_EQ(grid.GetValue(2, 1), 7);
}

TEST(XZGrid, FillListsCellsRowByRowAndResetClearsWithoutReporting) {
  XZGrid grid = SmallGrid();
  int calls = 0;
  grid.OnGridValueChanged = [&calls](int, int, int, int) { ++calls; };
  grid.Fill({1, 2, 3, 4});  // shorter than the grid: cells (1, 1) and (2, 1) keep their 0
  EXPECT_EQ(grid.GetValue(0, 0), 1);
  EXPECT_EQ(grid.GetValue(2, 0), 3);
  EXPECT_EQ(grid.GetValue(0, 1), 4);
  EXPECT_EQ(grid.GetValue(1, 1), 0);
  grid.Fill({9, 9, 9, 9, 9, 9, 9, 9});  // longer: the extra entries are ignored
  grid.Reset();
  for (int i = -1; i <= 3; ++i)
    for (int j = -1; j <= 2; ++j) EXPECT_EQ(grid.GetValue(i, j), 0) << i << "," << j;
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Vorn::Main
