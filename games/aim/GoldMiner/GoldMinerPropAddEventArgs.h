#pragma once
// A prop was granted to a player (a landed lucky bag).
#include "games/aim/GoldMiner/GoldMinerTypes.h"
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class GoldMinerPropAddEventArgs : public MatchEventArgs<GoldMinerPropAddEventArgs> {
 public:
  int amount = 0;
  int playerIndex = 0;
  GoldMinerPropType propType = GoldMinerPropType::None;

  static GoldMinerPropAddEventArgs* Create(int playerIndex, GoldMinerPropType propType, int amount) {
    GoldMinerPropAddEventArgs* e = Take();
    e->playerIndex = playerIndex;
    e->propType = propType;
    e->amount = amount;
    return e;
  }
  void Clear() override { amount = 0; }
};

}  // namespace Vorn::Main
