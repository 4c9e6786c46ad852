#pragma once
// One seat of a MenoryCards match.
#include "match/MatchEnums.h"

namespace Vorn::Main {

class MenoryCardsPlayerData {
 public:
  int playerID = 0;     // 0-based position
  int playerIndex = 1;  // 1-based seat
  bool isAI = false;
  int score = 0;  // pairs taken
  GameAIType aiType = GameAIType::NotAI;
};

}  // namespace Vorn::Main
