#pragma once
// A 2D contact as handed to OnCollisionEnter2D/Stay2D/Exit2D of one side.
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics2d/ContactPoint2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

class Collision2D {
 public:
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // this side's collider
  Rigidbody2D* rigidbody = nullptr;     // the other collider's body, or nullptr
  Rigidbody2D* otherRigidbody = nullptr;
  std::vector<ContactPoint2D> contacts;
  // Velocity of the other side relative to this one, taken before the step.
  Vector2 relativeVelocity{0, 0};

  GameObject* gameObject() const;  // the other collider's object
  Transform* transform() const;
  int contactCount() const { return static_cast<int>(contacts.size()); }
  ContactPoint2D GetContact(int i) const;  // a default point when out of range
};

}  // namespace engine
