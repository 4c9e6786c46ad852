#pragma once
// Open data of the turn form: whose turn begins and how many players and opponents take turns.
#include "match/MatchEnums.h"

namespace Vorn::Main {

class GameTrunViewData {
 public:
  PlayerCountType countType = PlayerCountType::OnePlayer;
  ControllerUIType uiType = ControllerUIType::Round;
  int trunPlayerIndex = 1;
  int trunPlayerCount = 1;
};

}  // namespace Vorn::Main
