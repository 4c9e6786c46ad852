#pragma once
// Slides the score circle between its turning points while the match runs: towards smaller x
// first, turning below minX and above maxX. ReSetMap puts it back at the origin, stopped.
#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Transform;
}

namespace Vorn::Main {

class FlipCowMap : public engine::Behaviour {
 public:
  void ReSetMap();
  void StartMove() { _isStart = true; }
  void Update() override;
  // One step of `dt` seconds.
  void Step(float dt);

  engine::Transform* _cirleTrans = nullptr;
  float _minX = -4;
  float _maxX = 4;
  engine::Vector3 _moveSpeed{2, 0, 0};
  bool _isLeft = true;
  bool _isStart = false;
};

}  // namespace Vorn::Main
