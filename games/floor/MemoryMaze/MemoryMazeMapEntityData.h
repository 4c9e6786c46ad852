#pragma once
// Show data of the floor: the tile template, the maze grid and the mask's waits between breaths.
#include <string>
#include <vector>

#include "framework/EntityDataAutoId.h"

namespace Vorn::Main {

class XZGrid;

class MemoryMazeMapEntityData : public Vorn::EntityDataAutoId {
 public:
  MemoryMazeMapEntityData() : Vorn::EntityDataAutoId(0) {}

  std::string FloorTilePrefab;
  const XZGrid* Grid = nullptr;  // the manager's, alive for the match
  std::vector<float> MaskTimeIntervals;
};

}  // namespace Vorn::Main
