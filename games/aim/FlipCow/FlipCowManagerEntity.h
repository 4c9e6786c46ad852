#pragma once
// The shown manager template of FlipCow: opens the touch controller form (Round layout, the pause
// button at the bottom centre) and initialises the match.
#include "games/aim/FlipCow/FlipCowManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class FlipCowManagerEntity : public GameManagerEntity<FlipCowManager> {
 public:
  FlipCowManagerEntity() { binding.layout = ControllerUIType::Round; }
};

}  // namespace Vorn::Main
