#pragma once
// Show data of a painter; the manager keeps one per seat and reuses it over restarts.
#include "framework/EntityDataAutoId.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class ColoringPlayerEntityData : public Vorn::EntityDataAutoId {
 public:
  ColoringPlayerEntityData() : Vorn::EntityDataAutoId(0) {}

  int playerIndex = 0;
  int playerTeamIndex = 0;
  GameAIType aiType = GameAIType::NotAI;
  float playerMoveSpeedScale = 1.5f;
};

}  // namespace Vorn::Main
