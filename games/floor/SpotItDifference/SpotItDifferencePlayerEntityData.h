#pragma once
// Show data of one figure: its start pose (the EntityData's position and rotation), seat, team and
// difficulty. The manager keeps one per seat across restarts.
#include "framework/EntityDataAutoId.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class SpotItDifferencePlayerEntityData : public Vorn::EntityDataAutoId {
 public:
  SpotItDifferencePlayerEntityData() : Vorn::EntityDataAutoId(0) {}

  int playerIndex = 0;
  int playerTeamIndex = 0;
  GameAIType aiType = GameAIType::NotAI;
};

}  // namespace Vorn::Main
