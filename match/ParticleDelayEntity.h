#pragma once
// An effect that stays invisible until its delay has run out in game time.
#include "match/ParticleEntity.h"

namespace Vorn::Main {

class ParticleDelayEntity : public ParticleEntity {
 public:
  void OnShow(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  float delayTime = 0;
};

}  // namespace Vorn::Main
