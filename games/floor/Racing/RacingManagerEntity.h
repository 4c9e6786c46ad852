#pragma once
// The shown manager template of Racing: opens the joystick controller form for the match's mode
// in the table's Round layout before it initialises the race.
#include "games/floor/Racing/RacingManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class RacingManagerEntity : public GameManagerEntity<RacingManager> {
 public:
  RacingManagerEntity() { binding.controllerBeforeInit = true; }
};

}  // namespace Vorn::Main
