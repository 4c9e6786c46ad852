#pragma once
// Show data of one runner: its start pose (the EntityData's position and rotation), seat, team,
// difficulty and speed factor. The manager keeps one per seat across restarts.
#include "framework/EntityDataAutoId.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class MemoryMazePlayerEntityData : public Vorn::EntityDataAutoId {
 public:
  MemoryMazePlayerEntityData() : Vorn::EntityDataAutoId(0) {}

  int playerIndex = 0;
  int playerTeamIndex = 0;
  GameAIType aiType = GameAIType::NotAI;
  float playerMoveSpeedScale = 1;
};

}  // namespace Vorn::Main
