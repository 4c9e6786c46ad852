#pragma once
// Show data of one car: its start pose (the EntityData's position and rotation), seat and
// difficulty (NotAI for a person's car).
#include "framework/EntityDataAutoId.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class RacingPlayerEntityData : public Vorn::EntityDataAutoId {
 public:
  RacingPlayerEntityData() : Vorn::EntityDataAutoId(0) {}

  int PlayerIndex = 0;
  GameAIType gameAIType = GameAIType::NotAI;
};

}  // namespace Vorn::Main
