#pragma once
// A seat's prop buttons take taps (its turn began) or no longer do (its walk began).
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class RealtyShowPropsEventArgs : public MatchEventArgs<RealtyShowPropsEventArgs> {
 public:
  int playerIndex = 0;
  bool isShow = false;

  static RealtyShowPropsEventArgs* Create(int playerIndex, bool isShow) {
    RealtyShowPropsEventArgs* e = Take();
    e->playerIndex = playerIndex;
    e->isShow = isShow;
    return e;
  }
  void Clear() override {
    playerIndex = 0;
    isShow = false;
  }
};

}  // namespace Vorn::Main
