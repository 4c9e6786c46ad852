#pragma once
// Show data of a miner; the manager keeps one per seat and reuses it over restarts.
#include "engine/math/MathTypes.h"
#include "framework/EntityDataAutoId.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class GoldMinerPlayerEntityData : public Vorn::EntityDataAutoId {
 public:
  GoldMinerPlayerEntityData() : Vorn::EntityDataAutoId(0) {}

  int playerIndex = 0;
  int playerTeamIndex = 0;
  GameAIType aiType = GameAIType::NotAI;
  engine::Vector3 position{0, 0, 0};
  float rotationY = 0;  // degrees; the seat faces along its forward into the field
};

}  // namespace Vorn::Main
