#pragma once
// An effect whose particles take the show data's gravity, rotation and scale.
#include "match/ParticleEntity.h"

namespace Vorn::Main {

class ParticleGravityEntity : public ParticleEntity {
 public:
  void OnShow(const std::any& userData) override;
};

}  // namespace Vorn::Main
