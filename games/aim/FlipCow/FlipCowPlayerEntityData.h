#pragma once
// Show data of a cow: its seat, level and start point; the manager keeps one per seat.
#include "engine/math/MathTypes.h"
#include "framework/EntityDataAutoId.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class FlipCowPlayerEntityData : public Vorn::EntityDataAutoId {
 public:
  FlipCowPlayerEntityData() : Vorn::EntityDataAutoId(0) {}

  int playerIndex = 0;
  GameAIType aiType = GameAIType::NotAI;
  engine::Vector3 startPos{0, 0, 0};
};

}  // namespace Vorn::Main
