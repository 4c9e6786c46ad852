#pragma once
// Show data of a single bullet.
#include "games/aim/RevolverDuel/RevolverDuelEntityData.h"

namespace Vorn::Main {

class RevolverDuelBulletEntityData : public RevolverDuelEntityData {
 public:
  int playerIndex = 0;
  int teamIndex = 0;
};

}  // namespace Vorn::Main
