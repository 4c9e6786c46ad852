#pragma once
// The aim of a shot: the direction from the pointer through the cue ball, an aim line from the
// cue ball to the first thing in that direction and a power line from the cue ball to the pointer.
// A computer seat's aim runs as an animation: the aim line, then a power line growing backwards
// from the ball for 2 s, then the strike.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

namespace Vorn::Main {

class PoolAimer : public engine::Behaviour {
 public:
  static constexpr float aiAimTime = 2;
  static constexpr float aiPowerLineLength = 2;

  void Start() override;
  void Update() override;

  void SetEnable(bool enable);
  void SetVisibility(bool visible);
  void UpdateAIPlayerAimDirection(engine::Vector3 direction, std::function<void()> callback);
  // Ends a computer aim at once without striking (restart, exit).
  void CancelAIAim();
  bool IsAIPlay() const { return _isAIPlay; }
  bool LinesVisible() const;

  engine::GameObject* m_cueBall = nullptr;
  engine::GameObject* m_aimDirectionLine = nullptr;
  engine::GameObject* m_powerLine = nullptr;
  bool m_isAiming = false;
  bool m_isEnable = false;
  engine::Vector3 m_aimDirection{0, 0, 0};

 private:
  void UpdateAim();
  engine::Vector3 CueBallPosition() const;

  engine::LineRenderer* _lr = nullptr;
  engine::LineRenderer* _powerLr = nullptr;
  bool _isAIPlay = false;
};

}  // namespace Vorn::Main
