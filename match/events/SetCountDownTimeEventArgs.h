#pragma once
// Sets the match timer of a game view, in seconds.
#include <memory>

#include "match/MatchEnums.h"
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class SetCountDownTimeEventArgs : public MatchEventArgs<SetCountDownTimeEventArgs> {
 public:
  int time = 0;

  static SetCountDownTimeEventArgs* Create(int time) {
    SetCountDownTimeEventArgs* e = Take();
    e->time = time;
    return e;
  }
  void Clear() override {}
};

}  // namespace Vorn::Main
