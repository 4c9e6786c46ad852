#pragma once
// One display row of a game list: the game, the player count the list was built for and its icon.
#include <string>

#include "match/MatchEnums.h"

namespace Vorn::Main {

struct GameSelectData {
  int gameID = 0;
  PlayerCountType gameType = PlayerCountType::OnePlayer;
  std::string gameIcon;
};

}  // namespace Vorn::Main
