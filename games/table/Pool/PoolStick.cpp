#include "games/table/Pool/PoolStick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"

namespace Vorn::Main {

void PoolStick::Start() {
  if (_bumper != nullptr && _tip != nullptr)
    _cueStickLength = engine::Mathf::Distance(_bumper->transform()->position(), _tip->transform()->position());
  if (_sprite != nullptr) _sprite->SetActive(false);
}

void PoolStick::Set(engine::Vector3 aimingDirection, engine::Vector3 cueBallPosition, float powerRate) {
  _aimingDirection = aimingDirection;
  _cueBallPosition = cueBallPosition;
  _powerRate = powerRate;
}

void PoolStick::Update() {
  const float d =
      MIN_AIMING_DISTANCE_FROM_HEAD + _powerRate * (MAX_AIMING_DISTANCE_FROM_HEAD - MIN_AIMING_DISTANCE_FROM_HEAD);
  engine::Transform* t = transform();
  const engine::Vector3 at = t->position();
  t->SetPosition({_cueBallPosition.x - _aimingDirection.x * (d + _cueStickLength), at.y,
                  _cueBallPosition.z - _aimingDirection.z * (d + _cueStickLength)});
  const float a = engine::Mathf::SignedAngle(DEFAULT_AIMING_DIRECTION, _aimingDirection, {0, 1, 0});
  t->SetRotation(engine::Quat::Euler({90, a, 90}));
}

}  // namespace Vorn::Main
