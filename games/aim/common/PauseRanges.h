#pragma once
// The pause a tap game's computer player waits before its next look, by level: one
// [minimum, maximum] range in seconds for each of Easy, Medium and Hard, and optionally a fourth
// for Extra (Hard's when the table has none). Each pause is drawn anew from the engine's seeded
// generator, both ends included.
//
//   PauseRanges aiRandomTime{{{0.8f, 1.5f}, {0.5f, 1.0f}, {0.3f, 0.6f}}};  // tuning defaults
//   aiRandomTime.Read(r, "aiRandomTime", 10);                               // in Read(TuningReader&)
//   _timer.SetRange(range.x, range.y) with range = aiRandomTime.For(level), or Draw(level)
//
// A file with fewer than three rows or more than four, a row whose minimum is above its maximum,
// or a value that is negative, not finite or above the game's longest pause is refused as a
// whole (the tuning's defaults stay).
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class TuningReader;

class PauseRanges {
 public:
  PauseRanges() = default;
  // Three or four rows (Easy, Medium, Hard, optionally Extra).
  explicit PauseRanges(std::vector<engine::Vector2> rows) : rows_(std::move(rows)) {}

  void Read(TuningReader& reader, const char* key, float maxSeconds);

  // The level's range: Easy row 0, Medium 1, Hard 2, Extra its own row or Hard's; any other
  // level (a person's seat played by a stand-in) Easy's. (0, 0) for an empty table.
  engine::Vector2 For(GameAIType level) const;
  // A pause of the level's range.
  float Draw(GameAIType level) const;

  const std::vector<engine::Vector2>& rows() const { return rows_; }

 private:
  std::vector<engine::Vector2> rows_{{1, 1}, {1, 1}, {1, 1}};
};

}  // namespace Vorn::Main
