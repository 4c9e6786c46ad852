#pragma once
// A match ended; teamIndex is the winner as the game defines it.
#include <memory>

#include "match/MatchEnums.h"
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class GameEndEventArgs : public MatchEventArgs<GameEndEventArgs> {
 public:
  int teamIndex = 0;

  static GameEndEventArgs* Create(int teamIndex) {
    GameEndEventArgs* e = Take();
    e->teamIndex = teamIndex;
    return e;
  }
  void Clear() override { teamIndex = 0; }
};

}  // namespace Vorn::Main
