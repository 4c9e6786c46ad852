/*
 * Stores the record line's values and marks it for display, new record or not.
 */
#include "match/GameResultSystemInfo.h"

namespace Vorn::Main {

void GameResultSystemInfo::SetRecordScore(int score, bool isnewrecord, GameScoreType type) {
  IsNewRecord = isnewrecord;
  IsShowRecord = true;
  RecordScore = score;
  scoreType = type;
}

}  // namespace Vorn::Main
