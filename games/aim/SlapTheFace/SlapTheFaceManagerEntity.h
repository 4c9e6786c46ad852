#pragma once
// The shown manager template of SlapTheFace: opens the touch controller form (seats' buttons in
// the Round layout, the pause button at the bottom, 100 up, pivot at its lower left) before it
// initialises the match.
#include "games/aim/SlapTheFace/SlapTheFaceManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class SlapTheFaceManagerEntity : public GameManagerEntity<SlapTheFaceManager> {
 public:
  SlapTheFaceManagerEntity() {
    binding.controllerBeforeInit = true;
    binding.layout = ControllerUIType::Round;
    binding.pauseButton = ControllerPositionData{{0.5f, 0}, {0, 0}, {0, 0, 0}, {0, 100}};
  }
};

}  // namespace Vorn::Main
