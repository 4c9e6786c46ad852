#pragma once
// Show data of an effect entity: whether its particle system loops.
#include "framework/EntityData.h"

namespace Vorn::Main {

class ParticleEntityData : public Vorn::EntityData {
 public:
  bool isLoop = false;
};

}  // namespace Vorn::Main
