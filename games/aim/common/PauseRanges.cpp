/*
 * Turns a computer level into a waiting range from a tuning table, and draws a random pause from
 * it.
 */
#include "games/aim/common/PauseRanges.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

void PauseRanges::Read(TuningReader& reader, const char* key, float maxSeconds) {
  reader.Ranges(key, rows_, 3, 4, 0, maxSeconds);
}

engine::Vector2 PauseRanges::For(GameAIType level) const {
  if (rows_.empty()) return {0, 0};
  size_t row = 0;
  switch (level) {
    case GameAIType::Medium:
      row = 1;
      break;
    case GameAIType::Hard:
      row = 2;
      break;
    case GameAIType::Extra:
      row = rows_.size() > 3 ? 3 : 2;
      break;
    default:
      row = 0;
      break;
  }
  // Capped at the last row, since the constructor takes any row count: with two rows, Hard asks
  // for row 2 and gets row 1.
  return rows_[std::min(row, rows_.size() - 1)];
}

float PauseRanges::Draw(GameAIType level) const {
  engine::Vector2 range = For(level);
  return engine::Random::Range(range.x, range.y);
}

}  // namespace Vorn::Main
