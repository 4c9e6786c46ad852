/*
 * Reports which player's control was touched, as a pooled event whose index is written on each
 * Create and returns to 0 when cleared.
 */
#pragma once
// A player touched their control.
#include <memory>

#include "match/MatchEnums.h"
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class PlayerTouchEventArgs : public MatchEventArgs<PlayerTouchEventArgs> {
 public:
  int playerIndex = 0;

  static PlayerTouchEventArgs* Create(int playerIndex) {
    PlayerTouchEventArgs* e = Take();
    e->playerIndex = playerIndex;
    return e;
  }
  void Clear() override { playerIndex = 0; }
};

}  // namespace Vorn::Main
