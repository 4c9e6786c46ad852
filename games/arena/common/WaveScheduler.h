#pragma once
// The spawn clock of the arena games. A wave list is a list of rows, each with a `waveCount` and
// an `intervalTime` (whole seconds); the scheduler runs once a frame while the match is on:
//
//   if (const XWave* row = _waves.Step(dt, list)) Spawn(*row);
//
// When the time to the next spawn runs out it spawns the current row again while the row has
// spawns left (`waveCount` further ones), else moves to the next row (the last row stays) and
// spawns that; the next spawn comes the spawned row's interval later, the frame's overshoot
// dropped. So the first spawn is on the first frame, a first row with waveCount 0 gives way to the
// second at once, every later row spawns waveCount + 1 times and the last repeats for ever.
#include <vector>

#include "games/arena/common/ArenaTime.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class WaveScheduler {
 public:
  // The row spawned this frame, or nullptr.
  template <class Row> const Row* Step(float dt, const std::vector<Row>& rows) {
    _curWaveTime -= dt;
    if (_curWaveTime > kArenaTimeSlack || rows.empty()) return nullptr;
    if (_curWaveIndex < 0 || _curWaveIndex >= static_cast<int>(rows.size())) _curWaveIndex = 0;
    const Row* row = &rows[static_cast<size_t>(_curWaveIndex)];
    if (_curWaveCount < row->waveCount) {
      ++_curWaveCount;
    } else {
      _curWaveCount = 0;
      if (_curWaveIndex < static_cast<int>(rows.size()) - 1) row = &rows[static_cast<size_t>(++_curWaveIndex)];
    }
    _curWaveTime = static_cast<float>(row->intervalTime);
    return row;
  }

  // Back to the start of a list.
  void Reset() {
    _curWaveIndex = 0;
    _curWaveTime = 0;
    _curWaveCount = 0;
  }

  // The list of a match difficulty: Easy the first, Medium the second, any other the third.
  template <class Row>
  static const std::vector<Row>& Choose(GameAIType aiType, const std::vector<Row>& easy, const std::vector<Row>& normal,
                                        const std::vector<Row>& hard) {
    if (aiType == GameAIType::Easy) return easy;
    if (aiType == GameAIType::Medium) return normal;
    return hard;
  }

  int _curWaveIndex = 0;   // the current row
  float _curWaveTime = 0;  // seconds to the next spawn
  int _curWaveCount = 0;   // spawns counted in the current row
};

}  // namespace Vorn::Main
