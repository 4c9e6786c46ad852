#pragma once
// Shows a non-looping effect at the object's position (plus an offset) and rotation every
// `intervalTime` seconds of game time while enabled.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace Vorn::Main {

class EffectCreater : public engine::Behaviour {
 public:
  void OnEnable() override;
  void Update() override;

  float intervalTime = 0.5f;
  std::string effectName;
  engine::Vector3 offSet{0, 0, 0};

 private:
  float _tempTime = 0;
};

}  // namespace Vorn::Main
