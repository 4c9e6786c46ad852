#pragma once
// The cue-ball placement after a foul. The ball is not placed by hand: enabling it switches the
// cue ball's physics off and at once reports the placement finished, whose listeners switch the
// physics back on, return the turn state machine to shooting and clear the referee's foul.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Vorn::Main {

class PoolCueBall;

class PoolCueBallPosController : public engine::Behaviour {
 public:
  void Start() override;
  void Enable();
  void Disable();
  void SetCueBall();

  PoolCueBall* m_cueBall = nullptr;
  std::vector<std::function<void()>> m_OnChoosingPositionFinished;
  float m_defaultBallsY = 0.25f;
  bool m_isEnabled = false;

 private:
  void OnFinishedInternal() { Disable(); }
};

}  // namespace Vorn::Main
