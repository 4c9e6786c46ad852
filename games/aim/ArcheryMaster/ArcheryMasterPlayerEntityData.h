#pragma once
// Show data of an archer; the manager keeps one per seat for the match and writes a new start
// position into it when the archer is set up again.
#include "engine/math/MathTypes.h"
#include "framework/EntityDataAutoId.h"
#include "games/aim/ArcheryMaster/ArcheryMasterPlayerType.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class ArcheryMasterCameraFollow;

class ArcheryMasterPlayerEntityData : public Vorn::EntityDataAutoId {
 public:
  ArcheryMasterPlayerEntityData() : Vorn::EntityDataAutoId(0) {}

  int playerIndex = 0;
  GameAIType aiType = GameAIType::NotAI;
  ArcheryMasterPlayerType playerType = ArcheryMasterPlayerType::wusi;
  engine::Vector3 startPos{0, 0, 0};
  ArcheryMasterCameraFollow* camera = nullptr;  // the seat's camera, part of the manager template
};

}  // namespace Vorn::Main
