#pragma once
// One point of a 3D contact, seen from `thisCollider`: the normal points from the other collider
// towards this one (the way this one is pushed).
#include "engine/math/MathTypes.h"

namespace engine {

class Collider;

struct ContactPoint {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float separation = 0;  // negative when the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

}  // namespace engine
