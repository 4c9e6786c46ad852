#pragma once
// A seat took a buff (isActive true) or lost one (expired, or the match ended).
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class RevolverDuelBuffChangeEventArgs : public MatchEventArgs<RevolverDuelBuffChangeEventArgs> {
 public:
  int playerIndex = 0;
  int buffType = 0;
  bool isActive = false;

  static RevolverDuelBuffChangeEventArgs* Create(int playerIndex, int buffType, bool isActive) {
    RevolverDuelBuffChangeEventArgs* e = Take();
    e->playerIndex = playerIndex;
    e->buffType = buffType;
    e->isActive = isActive;
    return e;
  }
  void Clear() override {
    playerIndex = 0;
    buffType = 0;
    isActive = false;
  }
};

}  // namespace Vorn::Main
