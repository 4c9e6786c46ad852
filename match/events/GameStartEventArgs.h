#pragma once
// Play of a match begins (after the countdown or the dice).
#include <memory>

#include "match/MatchEnums.h"
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class GameStartEventArgs : public MatchEventArgs<GameStartEventArgs> {
 public:
  static GameStartEventArgs* Create() {
    GameStartEventArgs* e = Take();
    return e;
  }
  void Clear() override {}
};

}  // namespace Vorn::Main
