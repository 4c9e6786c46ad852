#pragma once
// The MemoryMaze HUD (form 318001): the rules' reminder at the top and bottom edges, each facing
// the seats at its end. It has no logic of its own.
#include "shell/UiForm.h"

namespace Vorn::Main {

class MemoryMazeView : public UiForm {
 public:
  // The hints' centres from the top and bottom edge: between the sticks in the corners, beyond the
  // pause button and the maze.
  static constexpr float hintOffsetY = 192;
};

}  // namespace Vorn::Main
