#pragma once
// The players the benchmark and the balance tool put in people's seats: the stand-in plays a
// person's seat with the computer's aim at a level, and the blind player drags the pointer from a
// fixed point near the bottom of the table every few seconds without looking where the cue ball is.
#include "match/MatchEnums.h"

namespace Vorn::Main {

class PoolAI {
 public:
  static constexpr float blindPeriod = 5;
  static constexpr float blindHold = 0.5f;

  // Makes the computer's aim play human seat `playerIndex` at `level`; the seat stays a person's
  // in the results.
  static void StandIn(int playerIndex, GameAIType level);
  // Called every frame with the seconds since the match started.
  static void Blind(int playerIndex, float seconds);
};

}  // namespace Vorn::Main
