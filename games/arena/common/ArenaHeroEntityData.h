#pragma once
// Show data of an arena hero: its seat, team and difficulty (0 for a human seat), with the entity
// data's position and rotation.
#include "framework/EntityDataAutoId.h"

namespace Vorn::Main {

class ArenaHeroEntityData : public Vorn::EntityDataAutoId {
 public:
  ArenaHeroEntityData() : Vorn::EntityDataAutoId(0) {}

  int playerIndex = 0;
  int playerTeamIndex = 0;
  int aiType = 0;
};

}  // namespace Vorn::Main
