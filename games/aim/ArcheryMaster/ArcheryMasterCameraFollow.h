#pragma once
// A seat's camera: at rest on its archer; while the seat's arrow flies it follows the arrow within
// fixed limits (and the seat's distance cue follows it); when the arrow is removed it glides home,
// and a round ends when every seat camera is home.
#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace Vorn::Main {

class ArcheryMasterCameraFollow : public engine::Behaviour {
 public:
  static constexpr float minPositiony = 0;
  static constexpr float maxPositiony = 3.5f;
  static constexpr float backSeconds = 0.2f;

  void Init(int playerIndex, engine::Vector3 startPos);
  void SetTarget(engine::GameObject* target);
  void SetBack();
  bool GetRoundEnd() const { return _roundEnd; }
  void SetPositionx(float min, float max);
  void LateUpdate() override;

  engine::Vector3 Pos() const;
  bool startFollow() const { return _startFollow; }
  engine::Vector3 startPos() const { return _startPos; }
  float minPositionx() const { return _minPositionx; }
  float maxPositionx() const { return _maxPositionx; }

 private:
  void StopGlide();

  bool _startFollow = false;
  engine::GameObject* _followTarget = nullptr;
  engine::Vector3 _startPos{0, 0, -10};
  bool _roundEnd = false;
  float _minPositionx = -5;
  float _maxPositionx = 75;
  int _playerIndex = 0;
  engine::TweenPtr tween;
};

}  // namespace Vorn::Main
