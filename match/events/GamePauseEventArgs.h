/*
 * Tells listeners whether the match has just been paused or resumed, using a pooled event whose
 * flag goes back to false when it is cleared.
 */
#pragma once
// Game time was stopped or restored.
#include <memory>

#include "match/MatchEnums.h"
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class GamePauseEventArgs : public MatchEventArgs<GamePauseEventArgs> {
 public:
  bool isPause = false;

  static GamePauseEventArgs* Create(bool isPause) {
    GamePauseEventArgs* e = Take();
    e->isPause = isPause;
    return e;
  }
  void Clear() override { isPause = false; }
};

}  // namespace Vorn::Main
