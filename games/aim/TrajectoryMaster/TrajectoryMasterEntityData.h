#pragma once
// Show data of the game's entities: a shooter (its seat's place and yaw travel in the base data),
// a bullet (the shooter that fired it) and the shown map.
#include "framework/EntityDataAutoId.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class TrajectoryMasterPlayerEntity;

class TrajectoryMasterPlayerEntityData : public Vorn::EntityDataAutoId {
 public:
  TrajectoryMasterPlayerEntityData() : Vorn::EntityDataAutoId(0) {}
  int playerIndex = 0;
  GameAIType aiType = GameAIType::NotAI;
  int teamIndex = 0;
};

class TrajectoryMasterBulletEntityData : public Vorn::EntityDataAutoId {
 public:
  TrajectoryMasterBulletEntityData() : Vorn::EntityDataAutoId(0) {}
  TrajectoryMasterPlayerEntity* player = nullptr;
};

class TrajectoryMasterMapEntityData : public Vorn::EntityDataAutoId {
 public:
  TrajectoryMasterMapEntityData() : Vorn::EntityDataAutoId(0) {}
};

}  // namespace Vorn::Main
