#pragma once
// A person's shot: press on the table, drag, release. The pointer's distance from the cue ball
// sets the power (full power at MaxDistance), the cue ball travels from the pointer through the
// ball, and the release strikes it. Three states: idle, increasing power (pointer held) and balls
// moving. The turn state machine enables it for a person's turn only; a computer's strike goes
// through OnAIShoot.
#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Vorn::Main {

class PoolAimer;
class PoolStick;

class PoolShootController : public engine::Behaviour {
 public:
  enum class ShootControllerState { Static, IncreasingPower, BallsMoving };
  static constexpr float MaxDistance = 5.0f;

  void Start() override;
  void Update() override;

  void Enable();
  void Disable();
  void SetPower(float power);
  void Shoot();
  void OnAIShoot(engine::Vector3 direction);
  bool IsBallsMoving() const;
  bool IsEnabled() const { return m_isEnabled; }
  float Power() const { return m_power; }
  ShootControllerState State() const { return m_state; }
  void SetState(ShootControllerState state);

  PoolStick* _poolStick = nullptr;
  PoolAimer* m_aimer = nullptr;
  engine::GameObject* m_cueBall = nullptr;
  bool m_isEnabled = false;
  bool m_isAbleToShoot = false;
  float m_maxPower = 1;
  float m_power = 0;
  ShootControllerState m_state = ShootControllerState::Static;
  bool IsShoot = false;

 private:
  ShootControllerState Step();
  void Strike(engine::Vector3 direction, float impulse);
  float PowerAt(engine::Vector3 pointer) const;
};

}  // namespace Vorn::Main
