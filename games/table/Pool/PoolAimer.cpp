/*
 * Works out the shot direction and draws the aim and power lines, for a person or for a computer
 * seat. A person's aim is recomputed each frame while the pointer is pressed and aiming is
 * enabled. A computer aim is driven by a tween, and _isAIPlay keeps Update from hiding its lines
 * while no pointer is pressed.
 */
#include "games/table/Pool/PoolAimer.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "games/table/Pool/PoolMouseTrackingHelper.h"

namespace Vorn::Main {

namespace {

// Drops the height and scales to length 1; a vector with almost no horizontal length gives zero
// instead of a division by nearly nothing.
engine::Vector3 Flat(const engine::Vector3& v) {
  engine::Vector3 d{v.x, 0, v.z};
  const float length = std::sqrt(d.x * d.x + d.z * d.z);
  return length > 0.00001f ? d / length : engine::Vector3(0);
}

}  // namespace

void PoolAimer::Start() {
  if (m_aimDirectionLine != nullptr) _lr = m_aimDirectionLine->GetComponent<engine::LineRenderer>();
  if (m_powerLine != nullptr) _powerLr = m_powerLine->GetComponent<engine::LineRenderer>();
  m_isAiming = m_isEnable = false;
  SetVisibility(false);
}

engine::Vector3 PoolAimer::CueBallPosition() const {
  return m_cueBall != nullptr ? m_cueBall->transform()->position() : engine::Vector3(0);
}

void PoolAimer::SetEnable(bool enable) { m_isEnable = m_isAiming = enable; }

void PoolAimer::SetVisibility(bool visible) {
  if (_lr != nullptr) _lr->SetEnabled(visible);
  if (_powerLr != nullptr) _powerLr->SetEnabled(visible);
}

bool PoolAimer::LinesVisible() const { return _lr != nullptr && _lr->enabled(); }

void PoolAimer::Update() {
  // Only the lines go on release; m_aimDirection keeps its last value.
  if (!engine::Input::Get().IsPointerPressed(0) && !_isAIPlay) {
    SetVisibility(false);
    return;
  }
  if (m_isEnable && m_isAiming) {
    SetVisibility(true);
    UpdateAim();
  }
}

void PoolAimer::UpdateAim() {
  const engine::Vector3 p = PoolMouseTrackingHelper::GetBallOnTablePositionWithMouse();
  const engine::Vector3 c = CueBallPosition();
  // Points away from the pointer: with the ball at the origin and the pointer at z -2, the
  // direction is z +1.
  m_aimDirection = Flat(c - p);
  engine::RaycastHit hit;
  // When the ray hits nothing, the aim line keeps its earlier end points.
  if (_lr != nullptr && engine::Physics::Raycast(c, m_aimDirection, hit)) _lr->SetPositions({c, hit.point});
  if (_powerLr != nullptr) _powerLr->SetPositions({c, p});
}

void PoolAimer::UpdateAIPlayerAimDirection(engine::Vector3 direction, std::function<void()> callback) {
  _isAIPlay = true;
  const engine::Vector3 c = CueBallPosition();
  SetVisibility(true);
  engine::RaycastHit hit;
  if (_lr != nullptr && engine::Physics::Raycast(c, direction, hit)) _lr->SetPositions({c, hit.point});
  if (_powerLr != nullptr) _powerLr->SetPositions({c, c});
  // Held by both tween functions, so the value outlives this call.
  auto value = std::make_shared<float>(0.0f);
  engine::Tweens::To<float>([value] { return *value; },
                            [this, value, direction](const float& v) {
                              *value = v;
                              // The far end moves from the ball to 2 units behind it in 2 s; the
                              // ball's position is read again at each step.
                              if (_powerLr != nullptr) _powerLr->SetPosition(1, CueBallPosition() - direction * v);
                            },
                            aiPowerLineLength, aiAimTime)
      ->SetTarget(this)
      ->OnComplete([this, callback = std::move(callback)] {
        // The callback runs before the flag is cleared, so IsAIPlay is still true inside it.
        if (callback) callback();
        _isAIPlay = false;
      });
}

void PoolAimer::CancelAIAim() {
  // Finds the tween by the target it was given at the start. The flag is cleared here as well,
  // since completion is no longer there to do it.
  engine::TweenManager::Get().Kill(this);
  _isAIPlay = false;
  SetVisibility(false);
}

}  // namespace Vorn::Main
