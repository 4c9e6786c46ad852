/*
 * Drives the turn as a three-state machine, stepped from Update while enabled. Step looks at ball
 * motion, the referee's foul flag and the shoot controller's IsShoot flag, and Make enters the
 * next state and applies its enablements before returning. Placement finishing calls back into
 * Make, so a Make for ball in hand can return with the state already at Shooting. The machine
 * starts disabled, so Enable has to be called before a turn can run.
 */
#include "games/table/Pool/PoolPlayerController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "games/table/Pool/PoolCueBallPosController.h"
#include "games/table/Pool/PoolManager.h"
#include "games/table/Pool/PoolRefereeController.h"
#include "games/table/Pool/PoolShootController.h"

namespace Vorn::Main {

void PoolPlayerController::Start() {
  // Links already set by whoever built the object are kept; the lookup works only for components
  // on the same object. The referee has no such fallback, and a null referee reads as no foul.
  if (m_shootController == nullptr) m_shootController = gameObject()->GetComponent<PoolShootController>();
  if (m_cueBallPositionController == nullptr)
    m_cueBallPositionController = gameObject()->GetComponent<PoolCueBallPosController>();
  if (m_cueBallPositionController != nullptr)
    m_cueBallPositionController->m_OnChoosingPositionFinished.push_back([this] { OnChoosingPositionFinished(); });
}

void PoolPlayerController::Make(PlayerControllerState state) {
  m_state = state;
  // Entering the wait restarts the clock and forgets earlier checks. A wait entered at 10.0 is
  // checked first just after 10.2 and again just after 10.4, so a turn is never judged within 0.4
  // s of entry.
  if (state == PlayerControllerState::WaitingForBallsStop) {
    startTime = PoolManager::Now();
    isNotMoving = false;
  }
  SetEnablements();
  if (state == PlayerControllerState::Shooting && m_cueBallPositionController != nullptr)
    m_cueBallPositionController->SetCueBall();
}

void PoolPlayerController::SetEnablements() {
  switch (m_state) {
    case PlayerControllerState::Shooting: {
      PoolManager* manager = PoolManager::Instance();
      // With no manager or no game in progress, both controllers keep the enablement they had.
      if (manager == nullptr || !manager->IsGaming()) return;
      if (m_shootController != nullptr) {
        // On a computer's turn the pointer must not strike. The computer's own shot still works,
        // because OnAIShoot does not look at the enabled flag.
        if (manager->ComputerTurn())
          m_shootController->Disable();
        else
          m_shootController->Enable();
      }
      if (m_cueBallPositionController != nullptr) m_cueBallPositionController->Disable();
      break;
    }
    case PlayerControllerState::WaitingForBallsStop:
      if (m_shootController != nullptr) m_shootController->Disable();
      if (m_cueBallPositionController != nullptr) m_cueBallPositionController->Disable();
      break;
    case PlayerControllerState::BallInHand:
      if (m_shootController != nullptr) m_shootController->Disable();
      // Finishes at once: its listeners put this machine back to shooting and clear the foul.
      if (m_cueBallPositionController != nullptr) m_cueBallPositionController->Enable();
      break;
  }
}

PoolPlayerController::PlayerControllerState PoolPlayerController::Step() {
  PoolManager* manager = PoolManager::Instance();
  if (manager == nullptr) return m_state;
  const bool foul = m_refereeController != nullptr && m_refereeController->IsFoul();
  switch (m_state) {
    case PlayerControllerState::Shooting:
      // Motion is tested before the foul, so a foul raised while balls still roll is dealt with
      // only after they stop.
      if (manager->IsBallsMoving_Calculate()) {
        Make(PlayerControllerState::WaitingForBallsStop);
      } else if (foul) {
        Make(PlayerControllerState::BallInHand);
        // The placement has already put the machine back to shooting; the ball-in-hand state
        // still stands for this one frame.
        m_state = PlayerControllerState::BallInHand;
      } else if (m_cueBallPositionController != nullptr) {
        m_cueBallPositionController->SetCueBall();
      }
      return m_state;
    case PlayerControllerState::WaitingForBallsStop: {
      const float now = PoolManager::Now();
      // The clock restarts at each check, also at one that finds motion, which keeps
      // IsBallsMoving_Calculate from being asked every frame of the wait.
      if (now - startTime <= checkInterval) return m_state;
      startTime = now;
      if (manager->IsBallsMoving_Calculate()) return m_state;
      if (!isNotMoving) {
        isNotMoving = true;
        return m_state;
      }
      const bool shot = m_shootController != nullptr && m_shootController->IsShoot;
      engine::Log::Info(std::string("Heyy CheckRoundPlay IsShoot:") + (shot ? "True" : "False"));
      // Balls can move without a shot having been struck; then the wait ends without a turn check.
      if (shot) {
        manager->StopAllBalls();
        // Cleared before the turn check, so one shot is judged once and a strike made from within
        // the check would keep its own flag.
        m_shootController->IsShoot = false;
        manager->CheckRoundPlay();
      }
      // Read again instead of using the value from the top of Step, because the turn check has run
      // since and may have changed the referee.
      const bool foulNow = m_refereeController != nullptr && m_refereeController->IsFoul();
      Make(foulNow ? PlayerControllerState::BallInHand : PlayerControllerState::Shooting);
      if (foulNow) m_state = PlayerControllerState::BallInHand;
      return m_state;
    }
    case PlayerControllerState::BallInHand:
      // The usual way out is the last branch: the placement has cleared the referee's foul during
      // the previous step, so this step goes on to Shooting.
      if (manager->IsBallsMoving_Calculate())
        Make(PlayerControllerState::WaitingForBallsStop);
      else if (!foul)
        Make(PlayerControllerState::Shooting);
      return m_state;
  }
  return m_state;
}

void PoolPlayerController::Update() {
  if (m_isEnabled) Step();
}

// The machine begins again at Shooting, whatever state Disable left behind.
void PoolPlayerController::Enable() {
  Make(PlayerControllerState::Shooting);
  m_isEnabled = true;
  SetEnablements();
}

void PoolPlayerController::Disable() {
  m_isEnabled = false;
  if (m_shootController != nullptr) m_shootController->Disable();
  if (m_cueBallPositionController != nullptr) m_cueBallPositionController->Disable();
}

// The state, the clock and the at-rest flag survive a pause, so resuming applies the enablements
// of the state it stopped in.
void PoolPlayerController::Pause(bool isPause) {
  m_isEnabled = !isPause;
  if (isPause) {
    if (m_cueBallPositionController != nullptr) m_cueBallPositionController->Disable();
    // No shot is struck under the pause form.
    if (m_shootController != nullptr) m_shootController->Disable();
  } else {
    SetEnablements();
  }
  // Power is dropped on both edges of a pause. If the pointer was let go meanwhile, the first
  // resumed step finds zero power and strikes nothing.
  if (m_shootController != nullptr) m_shootController->SetPower(0);
}

void PoolPlayerController::Restart() {
  if (m_shootController != nullptr) m_shootController->IsShoot = false;
  if (m_refereeController != nullptr) m_refereeController->Restart();
}

// Runs inside SetEnablements when placement finishes at once, so code after a Make for ball in
// hand must not assume that the state is unchanged.
void PoolPlayerController::OnChoosingPositionFinished() { Make(PlayerControllerState::Shooting); }

}  // namespace Vorn::Main
