#pragma once
// A player's prop is applied (at once for power and sight, on the boom button for a boom).
#include "games/aim/GoldMiner/GoldMinerTypes.h"
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class GoldMinerPropUseEventArgs : public MatchEventArgs<GoldMinerPropUseEventArgs> {
 public:
  int playerIndex = 0;
  GoldMinerPropType propType = GoldMinerPropType::None;

  static GoldMinerPropUseEventArgs* Create(int playerIndex, GoldMinerPropType propType) {
    GoldMinerPropUseEventArgs* e = Take();
    e->playerIndex = playerIndex;
    e->propType = propType;
    return e;
  }
  void Clear() override {}
};

}  // namespace Vorn::Main
