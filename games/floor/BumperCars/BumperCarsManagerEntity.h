#pragma once
// The shown manager template of BumperCars: initialises the match, then opens the joystick
// controller form for the match's mode in the table's Round layout.
#include "games/floor/BumperCars/BumperCarsManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class BumperCarsManagerEntity : public GameManagerEntity<BumperCarsManager> {};

}  // namespace Vorn::Main
