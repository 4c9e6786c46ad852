#pragma once
// Show data of a cowboy; the manager keeps one per seat and reuses it over restarts.
#include "framework/EntityDataAutoId.h"

namespace Vorn::Main {

class RevolverDuelPlayerEntityData : public Vorn::EntityDataAutoId {
 public:
  RevolverDuelPlayerEntityData() : Vorn::EntityDataAutoId(0) {}

  int playerIndex = 0;
  int playerTeamIndex = 0;
  int aiType = 0;
  float startAngle = 0;  // radians
};

}  // namespace Vorn::Main
