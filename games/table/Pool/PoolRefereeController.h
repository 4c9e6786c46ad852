#pragma once
// The referee: holds a pending cue-ball foul from the pocketed cue ball until the ball is back in
// play (the ball-in-hand state, a computer seat's turn or a restart clears it).
#include "engine/app/EventSubscriptions.h"
#include "engine/core/Behaviour.h"

namespace Vorn::Main {

class PoolCueBallFoulEventArgs;
class PoolCueBallPosController;

class PoolRefereeController : public engine::Behaviour {
 public:
  enum class RefereeControllerState { WaitingForPlayerShoot, Penalizing };

  void Start() override;
  void OnDestroy() override;

  void OnCueBallFoul(const PoolCueBallFoulEventArgs& e);
  void OnChoosingPositionFinished();
  void Restart();
  bool IsFoul() const { return m_isFoul; }

  PoolCueBallPosController* m_cueBallPositionController = nullptr;
  RefereeControllerState m_state = RefereeControllerState::WaitingForPlayerShoot;
  bool m_isFoul = false;

 private:
  void SetState(RefereeControllerState state);
  engine::EventSubscriptions _subscriptions;
};

}  // namespace Vorn::Main
