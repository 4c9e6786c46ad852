#pragma once
// Show data of a single bullet; the manager gives it a fresh serial entity id.
#include "framework/EntityData.h"

namespace Vorn::Main {

class RevolverDuelBulletEntityData : public Vorn::EntityData {
 public:
  int playerIndex = 0;
  int teamIndex = 0;
};

}  // namespace Vorn::Main
