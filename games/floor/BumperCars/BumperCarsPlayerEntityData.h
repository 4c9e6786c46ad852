#pragma once
// Show data of one car: its start pose (the EntityData's position and rotation), seat, difficulty
// and team. The manager keeps one per seat for the running match.
#include "framework/EntityDataAutoId.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class BumperCarsPlayerEntityData : public Vorn::EntityDataAutoId {
 public:
  BumperCarsPlayerEntityData() : Vorn::EntityDataAutoId(0) {}

  int playerIndex = 0;
  GameAIType aiType = GameAIType::NotAI;
  int teamIndex = 0;
};

}  // namespace Vorn::Main
