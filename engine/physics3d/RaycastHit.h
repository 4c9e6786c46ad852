#pragma once
// What a 3D ray cast hit.
#include "engine/math/MathTypes.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;
  Collider* collider = nullptr;
  // Texture coordinate at the hit point on a mesh collider with texture coordinates; (0, 0) else.
  Vector2 textureCoord{0, 0};
  // Triangle of a mesh collider that was hit; -1 for other shapes.
  int triangleIndex = -1;

  Rigidbody* rigidbody() const;  // the collider's attached body, or nullptr
  Transform* transform() const;  // the collider's transform, or nullptr
};

}  // namespace engine
