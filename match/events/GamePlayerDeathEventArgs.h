#pragma once
// A player is out of the match.
#include <memory>

#include "match/MatchEnums.h"
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class GamePlayerDeathEventArgs : public MatchEventArgs<GamePlayerDeathEventArgs> {
 public:
  int playerIndex = 0;

  static GamePlayerDeathEventArgs* Create(int playerIndex) {
    GamePlayerDeathEventArgs* e = Take();
    e->playerIndex = playerIndex;
    return e;
  }
  void Clear() override { playerIndex = 0; }
};

}  // namespace Vorn::Main
