#pragma once
// The shown manager template of ZombieSurvival: initialises the match, then opens the joystick
// controller form with the pause button at the bottom centre.
#include "games/arena/ZombieSurvival/ZombieSurvivalManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class ZombieSurvivalManagerEntity : public GameManagerEntity<ZombieSurvivalManager> {
 public:
  ZombieSurvivalManagerEntity() {
    binding.pauseButton = ControllerPositionData{{0.5f, 0}, {0.5f, 0.5f}, {0, 0, 0}, {0, 100}};
  }
};

}  // namespace Vorn::Main
