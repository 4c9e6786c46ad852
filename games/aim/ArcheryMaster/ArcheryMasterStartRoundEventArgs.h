#pragma once
// A round starts: the archers in play free their aim and the computer archer chooses its shot.
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class ArcheryMasterStartRoundEventArgs : public MatchEventArgs<ArcheryMasterStartRoundEventArgs> {
 public:
  static ArcheryMasterStartRoundEventArgs* Create() { return Take(); }
};

}  // namespace Vorn::Main
