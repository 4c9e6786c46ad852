#pragma once
// Show data of an arrow: the base position is the launch point (the archer's fire point).
#include "engine/math/MathTypes.h"
#include "framework/EntityData.h"

namespace Vorn::Main {

class ArcheryMasterArrowEntityData : public Vorn::EntityData {
 public:
  int playerIndex = 0;
  engine::Vector2 pushSpeed{0, 0};
  engine::Vector3 showArea{0, 0, 0};  // the opposing archer's position
};

}  // namespace Vorn::Main
