#pragma once
// The contents of the map file: its maps, as MemoryMazeMapFile reads them.
#include <vector>

#include "games/floor/MemoryMaze/MemoryMazeMapItemData.h"

namespace Vorn::Main {

struct MemoryMazeMapData {
  std::vector<MemoryMazeMapItemData> Datas;
};

}  // namespace Vorn::Main
