#pragma once
// Show data of an effect with its own particle gravity and local scale.
#include "engine/math/MathTypes.h"
#include "match/ParticleEntityData.h"

namespace Vorn::Main {

class ParticleEntityGravityData : public ParticleEntityData {
 public:
  float gravityScale = 0;
  engine::Vector3 scale{1, 1, 1};
};

}  // namespace Vorn::Main
