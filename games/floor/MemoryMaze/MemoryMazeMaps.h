#pragma once
// What the game asks of a maze map, in one place for the match, the map tool and the tests: the
// grid's size, the seats' start cells and the diamond cell; the check that drops a map the match
// cannot play; the farthest walk of a map (its Length); and the text form the maps are authored
// in (15 lines of 11 characters, '#' a floor tile and '.' a hole, the first line y = 14, the last
// y = 0, maps apart by blank lines; '%' starts a comment line).
#include <array>
#include <string>
#include <vector>

#include "games/floor/MemoryMaze/MemoryMazeMapData.h"
#include "games/floor/MemoryMaze/MemoryMazePath.h"
#include "games/floor/common/XZGrid.h"

namespace Vorn::Main {

class MemoryMazeMaps {
 public:
  static constexpr int Cols = 11;
  static constexpr int Rows = 15;
  static constexpr int CellCount = Cols * Rows;
  static constexpr int DiamondX = 5;
  static constexpr int DiamondY = 7;
  // Start cells of seats 1 to 4.
  static constexpr std::array<MemoryMazeCell, 4> StartCells{{{10, 0}, {0, 14}, {0, 0}, {10, 14}}};

  // A grid of the maze's size holding `values` (the map's cells; world placement as the match's).
  static XZGrid MakeGrid(const std::vector<int>& values);
  // Why the match cannot play the map ("" when it can): not 165 values, a start cell or the
  // diamond cell not floor, no walk from a start cell to the diamond.
  static std::string Problem(const MemoryMazeMapItemData& map);
  // The maps the match can play, in file order; each dropped one adds a line to `warnings`.
  static std::vector<MemoryMazeMapItemData> Usable(const MemoryMazeMapData& data, std::vector<std::string>& warnings);
  // The most steps from any floor cell with a walk to the diamond: the map's Length.
  static int FarthestSteps(const std::vector<int>& values);
  // Maps in the text form, each with its Length; false with the line in `error` when malformed.
  static bool ParseText(const std::string& text, MemoryMazeMapData& out, std::string& error);
};

}  // namespace Vorn::Main
