/*
 * Turns a press, drag and release into an impulse on the cue ball, and sends a computer's shot
 * through the same Strike. Update takes the next state from Step, SetState derives the armed and
 * aiming flags from it, and the stick is then fed the aimer's direction and the power rate. Strike
 * leaves IsShoot set for the turn state machine, which clears it once the balls rest.
 */
#include "games/table/Pool/PoolShootController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics3d/ForceMode.h"
#include "engine/physics3d/Rigidbody.h"
#include "games/table/Pool/PoolAimer.h"
#include "games/table/Pool/PoolCueBall.h"
#include "games/table/Pool/PoolManager.h"
#include "games/table/Pool/PoolMouseTrackingHelper.h"
#include "games/table/Pool/PoolStick.h"

namespace Vorn::Main {

void PoolShootController::Start() { SetState(m_state); }

void PoolShootController::SetState(ShootControllerState state) {
  m_state = state;
  const bool idle = state != ShootControllerState::BallsMoving;
  m_isAbleToShoot = idle;
  if (m_aimer != nullptr) m_aimer->m_isAiming = idle;
}

float PoolShootController::PowerAt(engine::Vector3 pointer) const {
  const engine::Vector3 c = m_cueBall != nullptr ? m_cueBall->transform()->position() : engine::Vector3(0);
  const float distance = engine::Mathf::Distance(pointer, c);
  // A release on the ball strikes nothing (a pointer a hair off its centre would strike a shot too
  // weak to move it, whose turn check would never come).
  PoolManager* manager = PoolManager::Instance();
  if (distance < (manager != nullptr ? manager->BallRadius() : 0.25f)) return 0;
  // Linear up to the cap: with a maximum power of 1, a pointer 2.5 from the ball gives 0.5, and 8
  // gives 1.
  return std::min(distance / MaxDistance, 1.0f) * m_maxPower;
}

PoolShootController::ShootControllerState PoolShootController::Step() {
  const engine::Input& input = engine::Input::Get();
  switch (m_state) {
    case ShootControllerState::Static:
      if (input.GetPointerDown(0)) return ShootControllerState::IncreasingPower;
      if (IsBallsMoving()) return ShootControllerState::BallsMoving;
      return m_state;
    case ShootControllerState::IncreasingPower:
      // The release frame does not measure again, so the shot has the power of the last held
      // frame.
      if (input.IsPointerPressed(0) && !input.GetPointerUp(0)) {
        SetPower(PowerAt(PoolMouseTrackingHelper::GetBallOnTablePositionWithMouse()));
        return m_state;
      }
      if (input.GetPointerUp(0) || !input.IsPointerPressed(0)) {
        if (m_power > 0) {
          Shoot();
          // Shoot reads the power, so it is zeroed only afterwards; left standing, it would let a
          // quick tap repeat the old shot.
          m_power = 0;
          // Entered without waiting for motion to show, which disarms the shot at once.
          return ShootControllerState::BallsMoving;
        }
        return ShootControllerState::Static;
      }
      return IsBallsMoving() ? ShootControllerState::BallsMoving : m_state;
    case ShootControllerState::BallsMoving:
      return IsBallsMoving() ? m_state : ShootControllerState::Static;
  }
  return m_state;
}

void PoolShootController::Update() {
  // While disabled the state stands still, and the next Enable carries on from it.
  if (!m_isEnabled) return;
  const ShootControllerState next = Step();
  // Making the idle or pressed state anew re-arms the shot; the moving state disarms it.
  if (next != m_state || next != ShootControllerState::BallsMoving) SetState(next);
  if (m_aimer != nullptr) m_aimer->SetVisibility(m_isAbleToShoot);
  if (m_isAbleToShoot && _poolStick != nullptr && m_aimer != nullptr && m_cueBall != nullptr)
    _poolStick->Set(m_aimer->m_aimDirection, m_cueBall->transform()->position(),
                    std::clamp(m_maxPower > 0 ? m_power / m_maxPower : 0.0f, 0.0f, 1.0f));
}

void PoolShootController::Enable() {
  m_isEnabled = true;
  if (m_aimer != nullptr) m_aimer->SetEnable(true);
}

// The aim is hidden here because Update, which otherwise sets its visibility, returns early from
// now on.
void PoolShootController::Disable() {
  m_isEnabled = false;
  if (m_aimer != nullptr) {
    m_aimer->SetEnable(false);
    m_aimer->SetVisibility(false);
  }
}

void PoolShootController::SetPower(float power) {
  m_power = std::clamp(power, 0.0f, m_maxPower);
  // Passed on at once, as a pause calls this with the controller disabled and Update would not do
  // it. The test on the maximum avoids a division by zero.
  if (_poolStick != nullptr)
    _poolStick->SetPowerRate(std::clamp(m_maxPower > 0 ? m_power / m_maxPower : 0.0f, 0.0f, 1.0f));
}

bool PoolShootController::IsBallsMoving() const {
  PoolManager* manager = PoolManager::Instance();
  return manager != nullptr && manager->IsBallsMoving_Calculate();
}

void PoolShootController::Strike(engine::Vector3 direction, float impulse) {
  if (m_cueBall == nullptr) return;
  auto* cue = m_cueBall->GetComponent<PoolCueBall>();
  // Both flags describe the shot about to be struck, so they are reset before the force is
  // applied.
  if (cue != nullptr) cue->HasCheckFirstCollision = false;
  if (PoolManager* manager = PoolManager::Instance()) manager->IsScore = false;
  if (auto* body = m_cueBall->GetComponent<engine::Rigidbody>())
    body->AddForce(direction * impulse, engine::ForceMode::Impulse);
  // The turn is judged only if this is set; a missing cue ball returns above and leaves it alone.
  IsShoot = true;
}

void PoolShootController::Shoot() {
  // The zero test matters because a shot that moves nothing would leave IsShoot set with no wait
  // for the balls to stop.
  if (!m_isAbleToShoot || m_power == 0) return;
  if (m_cueBall != nullptr)
    if (auto* cue = m_cueBall->GetComponent<PoolCueBall>()) cue->HideIndicator();
  Strike(m_aimer != nullptr ? m_aimer->m_aimDirection : engine::Vector3(0), m_power);
}

void PoolShootController::OnAIShoot(engine::Vector3 direction) {
  if (m_aimer == nullptr) return;
  // The strike waits for the aimer to call back, so the direction is captured by value.
  m_aimer->UpdateAIPlayerAimDirection(direction, [this, direction] {
    PoolManager* manager = PoolManager::Instance();
    Strike(direction, manager != nullptr ? manager->AIPower : 2.0f);
    // Set by hand, since this controller is disabled on a computer's turn and its Update does not
    // advance the state. After the next Enable, Step returns it to idle when the balls rest.
    SetState(ShootControllerState::BallsMoving);
    if (m_cueBall != nullptr)
      if (auto* cue = m_cueBall->GetComponent<PoolCueBall>()) cue->HideIndicator();
  });
}

}  // namespace Vorn::Main
