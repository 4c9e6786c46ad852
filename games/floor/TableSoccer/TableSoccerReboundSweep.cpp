/*
 * Keeps the time within one turn and derives the target's local position from it, so nothing adds
 * up over a long match.
 */
#include "games/floor/TableSoccer/TableSoccerReboundSweep.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace Vorn::Main {

void TableSoccerReboundSweep::Set(engine::Vector3 centre, float radius, float period) {
  _centre = centre;
  _radius = radius;
  _period = period;
  _time = 0;
  Place();
}

void TableSoccerReboundSweep::Update() {
  if (_period <= 0) return;
  _time = std::fmod(_time + engine::Time::deltaTime(), _period);
  Place();
}

void TableSoccerReboundSweep::Place() {
  // With a period of 8, time 2 gives pi/2: one radius along z from the centre.
  const float a = _period > 0 ? 2 * engine::Mathf::PI * _time / _period : 0;
  transform()->SetLocalPosition(_centre + engine::Vector3(std::cos(a), 0, std::sin(a)) * _radius);
}

}  // namespace Vorn::Main
