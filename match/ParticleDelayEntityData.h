#pragma once
// Show data of a delayed effect: its local scale and the game time before it becomes visible.
#include "engine/math/MathTypes.h"
#include "match/ParticleEntityData.h"

namespace Vorn::Main {

class ParticleDelayEntityData : public ParticleEntityData {
 public:
  engine::Vector3 scale{1, 1, 1};
  float delayTime = 0;
};

}  // namespace Vorn::Main
