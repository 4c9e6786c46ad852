#pragma once
// The shown manager template of VirusShooting: initialises the match, then opens the joystick
// controller form with the pause button at the bottom centre, 100 units up.
#include "games/arena/VirusShooting/VirusShootingManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class VirusShootingManagerEntity : public GameManagerEntity<VirusShootingManager> {
 public:
  VirusShootingManagerEntity() {
    binding.pauseButton = ControllerPositionData{{0.5f, 0}, {0.5f, 0.5f}, {0, 0, 0}, {0, 100}};
  }
};

}  // namespace Vorn::Main
