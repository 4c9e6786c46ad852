#pragma once
// The shown manager template of RevolverDuel: opens the touch controller form (pause button at the
// bottom, 100 up, pivot at its lower left) before it initialises the match.
#include "games/aim/RevolverDuel/RevolverDuelManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class RevolverDuelManagerEntity : public GameManagerEntity<RevolverDuelManager> {
 public:
  RevolverDuelManagerEntity() {
    binding.controllerBeforeInit = true;
    binding.layout = ControllerUIType::Round;
    binding.pauseButton = ControllerPositionData{{0.5f, 0}, {0, 0}, {0, 0, 0}, {0, 100}};
  }
};

}  // namespace Vorn::Main
