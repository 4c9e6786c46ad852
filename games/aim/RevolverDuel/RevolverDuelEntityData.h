#pragma once
// Show data shared by the game's entities: the entity id and where the entity is placed.
#include "engine/math/MathTypes.h"
#include "match/MatchContext.h"

namespace Vorn::Main {

class RevolverDuelEntityData {
 public:
  // Takes a fresh serial entity id.
  RevolverDuelEntityData() : id(MatchContext::GenerateSerialId()) {}
  virtual ~RevolverDuelEntityData() = default;

  int id = 0;
  engine::Vector3 position{0, 0, 0};
  engine::Quaternion rotation{1, 0, 0, 0};
};

}  // namespace Vorn::Main
