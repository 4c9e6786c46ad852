#pragma once
// The player quits the match.
#include <memory>

#include "match/MatchEnums.h"
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class GameExitEventArgs : public MatchEventArgs<GameExitEventArgs> {
 public:
  static GameExitEventArgs* Create() {
    GameExitEventArgs* e = Take();
    return e;
  }
  void Clear() override {}
};

}  // namespace Vorn::Main
