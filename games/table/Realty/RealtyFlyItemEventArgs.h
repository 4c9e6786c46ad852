#pragma once
// Money or a prop moves from a seat's square to a seat's panel (or a loss shows at a seat's own
// panel); fired before the transfer it shows.
#include "games/table/Realty/RealtyFlyItemType.h"
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class RealtyFlyItemEventArgs : public MatchEventArgs<RealtyFlyItemEventArgs> {
 public:
  int StartPlayerIndex = 0;
  int EndPlayerIndex = 0;
  RealtyFlyItemType FlyType = RealtyFlyItemType::Score;
  int Amount = 0;

  static RealtyFlyItemEventArgs* Create(int startPlayerIndex, int endPlayerIndex, RealtyFlyItemType flyType,
                                        int amount) {
    RealtyFlyItemEventArgs* e = Take();
    e->StartPlayerIndex = startPlayerIndex;
    e->EndPlayerIndex = endPlayerIndex;
    e->FlyType = flyType;
    e->Amount = amount;
    return e;
  }
  void Clear() override {
    StartPlayerIndex = EndPlayerIndex = Amount = 0;
    FlyType = RealtyFlyItemType::Score;
  }
};

}  // namespace Vorn::Main
