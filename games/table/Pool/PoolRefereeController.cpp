/*
 * Holds one foul flag, raised by the cue-ball foul event and lowered when placement finishes or
 * the match restarts. The turn state machine polls it to choose ball in hand.
 */
#include "games/table/Pool/PoolRefereeController.h"

#include "games/table/Pool/PoolCueBallFoulEventArgs.h"
#include "games/table/Pool/PoolCueBallPosController.h"
#include "games/table/Pool/PoolManager.h"

namespace Vorn::Main {

void PoolRefereeController::Start() {
  SetState(RefereeControllerState::WaitingForPlayerShoot);
  _subscriptions.Add(PoolManager::Context().events(), this, &PoolRefereeController::OnCueBallFoul);
  if (m_cueBallPositionController != nullptr)
    m_cueBallPositionController->m_OnChoosingPositionFinished.push_back([this] { OnChoosingPositionFinished(); });
}

void PoolRefereeController::OnDestroy() { _subscriptions.Clear(); }

// The flag is derived from the state, so both must change through here to stay in step.
void PoolRefereeController::SetState(RefereeControllerState state) {
  m_state = state;
  m_isFoul = state == RefereeControllerState::Penalizing;
}

void PoolRefereeController::OnCueBallFoul(const PoolCueBallFoulEventArgs&) {
  SetState(RefereeControllerState::Penalizing);
  // The manager has a flag of its own; lowering this one does not lower that.
  if (PoolManager* manager = PoolManager::Instance()) manager->IsFoul = true;
}

void PoolRefereeController::OnChoosingPositionFinished() { SetState(RefereeControllerState::WaitingForPlayerShoot); }

void PoolRefereeController::Restart() { SetState(RefereeControllerState::WaitingForPlayerShoot); }

}  // namespace Vorn::Main
