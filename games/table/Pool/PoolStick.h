#pragma once
// The cue stick: placed each frame behind the cue ball against the shot's direction, pulled further
// back the more power the shot has.
#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Vorn::Main {

class PoolStick : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
  void Set(engine::Vector3 aimingDirection, engine::Vector3 cueBallPosition, float powerRate);
  void SetPowerRate(float rate) { _powerRate = rate; }

  engine::GameObject* _bumper = nullptr;
  engine::GameObject* _tip = nullptr;
  engine::GameObject* _sprite = nullptr;
  float MIN_AIMING_DISTANCE_FROM_HEAD = 0.06f;
  float MAX_AIMING_DISTANCE_FROM_HEAD = 0.48f;
  float _cueStickLength = 0;
  float _powerRate = 0;
  engine::Vector3 _aimingDirection{0, 0, 0};
  engine::Vector3 _cueBallPosition{0, 0, 0};
  static constexpr engine::Vector3 DEFAULT_AIMING_DIRECTION{0, 0, 1};

 private:
  bool _placed = false;
  engine::Vector3 _placedDirection{0, 0, 0};
  engine::Vector3 _placedBall{0, 0, 0};
  float _placedRate = 0;
};

}  // namespace Vorn::Main
