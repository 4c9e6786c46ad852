#pragma once
// The bullets left in a seat's cylinder changed: a paid shot, or a completed reload (5).
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class RevolverDuelBulletCountChangeEventArgs : public MatchEventArgs<RevolverDuelBulletCountChangeEventArgs> {
 public:
  int playerIndex = 0;
  int bulletCount = 0;

  static RevolverDuelBulletCountChangeEventArgs* Create(int playerIndex, int bulletCount) {
    RevolverDuelBulletCountChangeEventArgs* e = Take();
    e->playerIndex = playerIndex;
    e->bulletCount = bulletCount;
    return e;
  }
  void Clear() override {
    playerIndex = 0;
    bulletCount = 0;
  }
};

}  // namespace Vorn::Main
