/*
 * Carries a seat's new count of one prop to the listeners: Create fills all three fields of an
 * instance got from Take, and Clear puts them back to neutral values, so that no old seat or prop
 * lingers.
 */
#pragma once
// A seat's count of one prop changed.
#include "games/table/Realty/RealtyPropType.h"
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class RealtyPropCoutChangeEventArgs : public MatchEventArgs<RealtyPropCoutChangeEventArgs> {
 public:
  int count = 0;
  int playerIndex = 0;
  RealtyPropType propType = RealtyPropType::None;

  static RealtyPropCoutChangeEventArgs* Create(int playerIndex, RealtyPropType propType, int count) {
    RealtyPropCoutChangeEventArgs* e = Take();
    e->playerIndex = playerIndex;
    e->propType = propType;
    e->count = count;
    return e;
  }
  void Clear() override {
    count = playerIndex = 0;
    propType = RealtyPropType::None;
  }
};

}  // namespace Vorn::Main
