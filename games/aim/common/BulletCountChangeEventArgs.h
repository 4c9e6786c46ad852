#pragma once
// The bullets left in a seat's clip or cylinder changed (a shot, a reload, a refill, a shooter
// shown with a full one): the event a shooting game's HUD shows the count from. Each game names
// its own class on it, so its event keeps an id of its own:
//
//   class RevolverDuelBulletCountChangeEventArgs final
//       : public BulletCountChangeEventArgs<RevolverDuelBulletCountChangeEventArgs> {};
//   context().Fire(this, RevolverDuelBulletCountChangeEventArgs::Create(seat, count));
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

template <class T> class BulletCountChangeEventArgs : public MatchEventArgs<T> {
 public:
  int playerIndex = 0;
  int bulletCount = 0;

  static T* Create(int playerIndex, int bulletCount) {
    T* e = MatchEventArgs<T>::Take();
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
