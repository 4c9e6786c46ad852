#pragma once
// One point of a 2D contact, seen from `collider`: the normal points from the other collider
// towards this one.
#include "engine/math/MathTypes.h"

namespace engine {

class Collider2D;

struct ContactPoint2D {
  Vector2 point{0, 0};
  Vector2 normal{0, 0};
  float separation = 0;
  Collider2D* collider = nullptr;       // this side
  Collider2D* otherCollider = nullptr;  // the other side
};

}  // namespace engine
