#pragma once
// The shown manager template of MemoryMaze: initialises the match, then opens the joystick
// controller form for the match's mode in the table's Round layout (not when the match could not
// start for want of a map).
#include "games/floor/MemoryMaze/MemoryMazeManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class MemoryMazeManagerEntity : public GameManagerEntity<MemoryMazeManager> {};

}  // namespace Vorn::Main
