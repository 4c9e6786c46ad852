#pragma once
// What a 2D ray cast hit; false when nothing was hit.
#include "engine/math/MathTypes.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
  Vector2 point{0, 0};
  Vector2 normal{0, 0};
  float distance = 0;
  float fraction = 0;  // of the cast's length (0 for an unbounded cast that hit at its origin)
  Collider2D* collider = nullptr;

  explicit operator bool() const { return collider != nullptr; }
  Rigidbody2D* rigidbody() const;
  Transform* transform() const;
};

}  // namespace engine
