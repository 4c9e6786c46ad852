#pragma once
// The cue ball dropped into a pocket: the referee marks the foul.
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class PoolCueBallFoulEventArgs : public MatchEventArgs<PoolCueBallFoulEventArgs> {
 public:
  static PoolCueBallFoulEventArgs* Create() { return Take(); }
  void Clear() override {}
};

}  // namespace Vorn::Main
