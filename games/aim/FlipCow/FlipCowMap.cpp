/*
 * Update moves the circle only after StartMove. Step picks the heading before it moves, so the
 * circle passes a limit by up to one step before it turns back.
 */
#include "games/aim/FlipCow/FlipCowMap.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace Vorn::Main {

void FlipCowMap::ReSetMap() {
  _isLeft = true;
  _isStart = false;
  if (_cirleTrans != nullptr) _cirleTrans->SetPosition({0, 0, 0});
}

void FlipCowMap::Update() {
  if (_isStart) Step(engine::Time::deltaTime());
}

void FlipCowMap::Step(float dt) {
  if (_cirleTrans == nullptr) return;
  engine::Vector3 position = _cirleTrans->position();
  // Between the limits the last heading stands.
  if (position.x < _minX) {
    _isLeft = false;
  } else if (position.x > _maxX) {
    _isLeft = true;
  }
  _cirleTrans->SetPosition(position + (_isLeft ? -_moveSpeed : _moveSpeed) * dt);
}

}  // namespace Vorn::Main
