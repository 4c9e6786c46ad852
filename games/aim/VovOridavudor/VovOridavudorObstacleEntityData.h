#pragma once
// Show data of a bar: its length along the field (z), in world units.
#include "framework/EntityDataAutoId.h"

namespace Vorn::Main {

class VovOridavudorObstacleEntityData : public Vorn::EntityDataAutoId {
 public:
  VovOridavudorObstacleEntityData() : Vorn::EntityDataAutoId(0) {}

  float Size = 1;
};

}  // namespace Vorn::Main
