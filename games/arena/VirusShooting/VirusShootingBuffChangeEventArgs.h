#pragma once
// A ship's pickup level changed: its bullet damage for Damage, its fire-rate level for FireRate,
// 0 for the other kinds.
#include "games/arena/VirusShooting/VirusShootingBuffType.h"
#include "match/events/MatchEventArgs.h"

namespace Vorn::Main {

class VirusShootingBuffChangeEventArgs : public MatchEventArgs<VirusShootingBuffChangeEventArgs> {
 public:
  int playerIndex = 0;
  VirusShootingBuffType buffType = VirusShootingBuffType::FireRate;
  int buffNum = 0;

  static VirusShootingBuffChangeEventArgs* Create(int playerIndex, VirusShootingBuffType buffType, int buffNum) {
    VirusShootingBuffChangeEventArgs* e = Take();
    e->playerIndex = playerIndex;
    e->buffType = buffType;
    e->buffNum = buffNum;
    return e;
  }
  void Clear() override { buffNum = 0; }
};

}  // namespace Vorn::Main
