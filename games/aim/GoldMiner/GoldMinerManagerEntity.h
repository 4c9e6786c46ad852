#pragma once
// The shown manager template of GoldMiner: opens the touch controller form (Round layout, the
// pause button at the bottom centre, 70 up) and initialises the match.
#include "games/aim/GoldMiner/GoldMinerManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class GoldMinerManagerEntity : public GameManagerEntity<GoldMinerManager> {
 public:
  GoldMinerManagerEntity() {
    binding.layout = ControllerUIType::Round;
    binding.pauseButton = ControllerPositionData{{0.5f, 0}, {0, 0}, {0, 0, 0}, {0, 70}};
  }
};

}  // namespace Vorn::Main
