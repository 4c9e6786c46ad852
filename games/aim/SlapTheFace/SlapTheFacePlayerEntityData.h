#pragma once
// Show data of a slapper: its seat, difficulty (0 for a person) and the position of the seat it
// slaps first; the entity's position is its seat's place.
#include "engine/math/MathTypes.h"
#include "framework/EntityDataAutoId.h"

namespace Vorn::Main {

class SlapTheFacePlayerEntityData : public Vorn::EntityDataAutoId {
 public:
  SlapTheFacePlayerEntityData() : Vorn::EntityDataAutoId(0) {}

  int playerIndex = 0;
  int aiType = 0;
  engine::Vector3 beginTargetPosition{0, 0, 0};
};

}  // namespace Vorn::Main
