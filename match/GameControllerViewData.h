#pragma once
// Open data of a controller form: the mode (how many controls), the placement rule and where the
// pause button goes (bottom centre, 65.5 up, unless a game chooses its own).
#include "match/ControllerPositionData.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class GameControllerViewData {
 public:
  PlayerCountType countType = static_cast<PlayerCountType>(0);
  ControllerUIType uiType = ControllerUIType::Round;
  ControllerPositionData pauseButtonPosition{{0.5f, 0}, {0.5f, 0.5f}, {0, 0, 0}, {0, 65.5f}};
};

}  // namespace Vorn::Main
