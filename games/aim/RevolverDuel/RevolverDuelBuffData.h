#pragma once
// One buff held by a seat; each entry expires on its own.
#include "games/aim/RevolverDuel/RevolverDuelBuffType.h"

namespace Vorn::Main {

struct RevolverDuelBuffData {
  float buffEndTime = 0;
  RevolverDuelBuffType buffType = RevolverDuelBuffType::cowboyBoots;
  int playerIndex = 0;
};

}  // namespace Vorn::Main
