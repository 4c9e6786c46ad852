#pragma once
// The bullets left in a seat's clip changed: a shot, a refill, or a shooter shown with a full clip.
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class TrajectoryMasterBulletCountChangeEventArgs : public MatchEventArgs<TrajectoryMasterBulletCountChangeEventArgs> {
 public:
  int playerIndex = 0;
  int bulletCount = 0;

  static TrajectoryMasterBulletCountChangeEventArgs* Create(int playerIndex, int bulletCount) {
    TrajectoryMasterBulletCountChangeEventArgs* e = Take();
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
