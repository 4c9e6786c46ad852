#pragma once
// Open data of the dice form: the manager's player count, the layout, the starting player (drawn
// by the opener) and how long the show lasts.
#include "match/MatchEnums.h"

namespace Vorn::Main {

class GameDicViewData {
 public:
  PlayerCountType countType = PlayerCountType::OnePlayer;
  ControllerUIType uiType = ControllerUIType::Round;
  int dicePlayerIndex = 1;
  float diceTime = 3;
};

}  // namespace Vorn::Main
