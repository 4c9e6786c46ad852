#pragma once
// What the game-over form shows: the result rows, the progression counts finished during the
// match (daily tasks, then achievements of kind 1 and 2) and the record line.
#include <vector>

#include "match/GameResultData.h"

namespace Vorn::Main {

class GameResultSystemInfo {
 public:
  std::vector<GameResultData> AllRestuleData;
  std::vector<int> StatisticsDatas;
  int RecordScore = 0;
  GameScoreType scoreType = GameScoreType::Score;
  bool IsNewRecord = false;
  bool IsShowRecord = false;

  void SetRecordScore(int score, bool isnewrecord, GameScoreType type);
};

}  // namespace Vorn::Main
