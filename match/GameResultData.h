#pragma once
// One result row of a finished match, filled by the game before it ends the match.
#include <string>

#include "match/MatchEnums.h"

namespace Vorn::Main {

struct GameResultData {
  int rankid = 0;
  std::string playerName;
  bool isWin = false;
  int playerIndex = 0;
  GameScoreType scoreType = GameScoreType::Score;
  int playerScore = 0;
  GameAIType aiType = GameAIType::NotAI;
};

}  // namespace Vorn::Main
