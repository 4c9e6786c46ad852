#pragma once
// Show data of a seat's paddle: the seat, its team and level, and the rail of the table it is
// attached to. The manager keeps one per seat and reuses it over restarts.
#include <string>

#include "framework/EntityDataAutoId.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class TableSoccerPlayerEntityData : public Vorn::EntityDataAutoId {
 public:
  TableSoccerPlayerEntityData() : Vorn::EntityDataAutoId(0) {}

  int playerIndex = 0;
  int playerTeamIndex = 0;
  GameAIType aiType = GameAIType::NotAI;
  std::string ParentTransformPath;
  float PlayerMoveSpeedScale = 2;
};

}  // namespace Vorn::Main
