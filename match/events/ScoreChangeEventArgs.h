/*
 * Carries a player's index and a score value to listeners in a pooled event.
 */
#pragma once
// The running score of a player changed.
#include <memory>

#include "match/MatchEnums.h"
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class ScoreChangeEventArgs : public MatchEventArgs<ScoreChangeEventArgs> {
 public:
  int score = 0;
  int playerIndex = 0;

  // Both arguments are ints with the player first, so swapped ones would still compile.
  static ScoreChangeEventArgs* Create(int playerIndex, int scoreChange) {
    ScoreChangeEventArgs* e = Take();
    e->playerIndex = playerIndex;
    e->score = scoreChange;
    return e;
  }
  void Clear() override { score = 0; }
};

}  // namespace Vorn::Main
