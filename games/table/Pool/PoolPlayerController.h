#pragma once
// The turn state machine: waiting for the seat at turn to shoot, waiting for the balls to stop
// (two checks at least 0.2 s apart that find every ball at rest, then the manager's turn check),
// and ball in hand after a cue-ball foul (one frame: the placement finishes at once). It enables
// the shot controller for a person's turn only.
#include "engine/core/Behaviour.h"

namespace Vorn::Main {

class PoolCueBallPosController;
class PoolRefereeController;
class PoolShootController;

class PoolPlayerController : public engine::Behaviour {
 public:
  enum class PlayerControllerState { Shooting, WaitingForBallsStop, BallInHand };
  static constexpr float checkInterval = 0.2f;

  void Start() override;
  void Update() override;

  void Enable();
  void Disable();
  void Pause(bool isPause);
  void Restart();
  void OnChoosingPositionFinished();

  PlayerControllerState State() const { return m_state; }
  bool IsEnabled() const { return m_isEnabled; }

  PoolRefereeController* m_refereeController = nullptr;
  PoolShootController* m_shootController = nullptr;
  PoolCueBallPosController* m_cueBallPositionController = nullptr;

 private:
  // Makes a state: it applies its enablements at once.
  void Make(PlayerControllerState state);
  void SetEnablements();
  PlayerControllerState Step();

  PlayerControllerState m_state = PlayerControllerState::Shooting;
  bool m_isEnabled = false;
  // Of the waiting state: the game time of the last check, and whether an earlier check found every
  // ball at rest.
  float startTime = 0;
  bool isNotMoving = false;
};

}  // namespace Vorn::Main
