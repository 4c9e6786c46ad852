#pragma once
// One seat of a Pool match: its index, whether a computer plays it, and the balls of its colour
// pocketed so far.
#include "match/MatchEnums.h"

namespace Vorn::Main {

struct PoolPlayerData {
  int PlayerIndex = 0;
  GameAIType AIType = GameAIType::NotAI;
  int Score = 0;
};

}  // namespace Vorn::Main
