#pragma once
// The shown manager template of WhackAMole: initialises the match, then opens the joystick
// controller form in the game table's layout.
#include "games/arena/WhackAMole/WhackAMoleManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class WhackAMoleManagerEntity : public GameManagerEntity<WhackAMoleManager> {};

}  // namespace Vorn::Main
