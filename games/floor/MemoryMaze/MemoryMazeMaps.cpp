/*
 * Decides which maps a match can use and turns the text form into map data. Both jobs rest on one
 * flood of distances out from the diamond cell: Problem uses it to see that each seat has a way
 * there, FarthestSteps to find the longest walk. Cells are indexed y * Cols + x throughout, the
 * same order as the distances.
 */
#include "games/floor/MemoryMaze/MemoryMazeMaps.h"

#include <algorithm>
#include <sstream>

namespace Vorn::Main {

XZGrid MemoryMazeMaps::MakeGrid(const std::vector<int>& values) {
  XZGrid grid(Cols, Rows, 6.4f / Cols, {-3.2f, 0, -4.4f});
  grid.Fill(values);
  return grid;
}

std::string MemoryMazeMaps::Problem(const MemoryMazeMapItemData& map) {
  // Tested first, so that the grid is built from a full set of cells.
  if (map.ItemValues.size() != static_cast<size_t>(CellCount))
    return std::to_string(map.ItemValues.size()) + " cell values, not " + std::to_string(CellCount);
  const XZGrid grid = MakeGrid(map.ItemValues);
  if (grid.GetValue(DiamondX, DiamondY) != 1) return "the diamond cell is no floor";
  const std::vector<int> distance = MemoryMazePath::Distances(grid, DiamondX, DiamondY);
  for (size_t seat = 0; seat < StartCells.size(); ++seat) {
    const MemoryMazeCell c = StartCells[seat];
    const std::string where = "the start cell of seat " + std::to_string(seat + 1);
    if (grid.GetValue(c.x, c.y) != 1) return where + " is no floor";
    // An unreached cell has distance -1 and the diamond cell itself 0, so a real walk is at least
    // 1.
    if (distance[static_cast<size_t>(c.y * Cols + c.x)] < 1) return "no walk from " + where + " to the diamond";
  }
  return "";
}

std::vector<MemoryMazeMapItemData> MemoryMazeMaps::Usable(const MemoryMazeMapData& data,
                                                          std::vector<std::string>& warnings) {
  std::vector<MemoryMazeMapItemData> usable;
  for (size_t k = 0; k < data.Datas.size(); ++k) {
    std::string problem = Problem(data.Datas[k]);
    if (problem.empty()) {
      usable.push_back(data.Datas[k]);
    } else {
      warnings.push_back("map " + std::to_string(k) + " dropped: " + problem);
    }
  }
  return usable;
}

int MemoryMazeMaps::FarthestSteps(const std::vector<int>& values) {
  const XZGrid grid = MakeGrid(values);
  const std::vector<int> distance = MemoryMazePath::Distances(grid, DiamondX, DiamondY);
  int farthest = 0;
  for (size_t k = 0; k < distance.size() && k < values.size(); ++k) {
    // Floor cells cut off from the diamond have -1 and cannot raise the maximum; without any walk
    // the result is 0.
    if (values[k] == 1) farthest = std::max(farthest, distance[k]);
  }
  return farthest;
}

bool MemoryMazeMaps::ParseText(const std::string& text, MemoryMazeMapData& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  std::vector<std::string> rows;
  int lineNumber = 0;
  // Closes the map collected so far. With no rows it does nothing, so several blank lines in a row
  // are fine.
  auto finish = [&]() {
    if (rows.empty()) return true;
    if (rows.size() != static_cast<size_t>(Rows)) {
      error = "line " + std::to_string(lineNumber) + ": a map of " + std::to_string(rows.size()) + " lines, not 15";
      return false;
    }
    MemoryMazeMapItemData map;
    map.ItemValues.assign(CellCount, 0);
    for (int i = 0; i < Rows; ++i) {
      const int y = Rows - 1 - i;
      for (int x = 0; x < Cols; ++x)
        map.ItemValues[static_cast<size_t>(y * Cols + x)] = rows[static_cast<size_t>(i)][static_cast<size_t>(x)] == '#';
    }
    map.Length = FarthestSteps(map.ItemValues);
    out.Datas.push_back(std::move(map));
    rows.clear();
    return true;
  };
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Skipped without closing the map, so a comment may stand between its rows.
    if (!line.empty() && line[0] == '%') continue;
    if (line.empty()) {
      if (!finish()) return false;
      continue;
    }
    if (line.size() != static_cast<size_t>(Cols) || line.find_first_not_of("#.") != std::string::npos) {
      error = "line " + std::to_string(lineNumber) + ": needs 11 characters of '#' and '.'";
      return false;
    }
    rows.push_back(line);
  }
  // The end of the text acts like one more blank line, both for closing the last map and for the
  // line number in its error.
  ++lineNumber;
  return finish();
}

}  // namespace Vorn::Main
