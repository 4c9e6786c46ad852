#pragma once
// A 3D contact as handed to OnCollisionEnter/Stay/Exit of one side: the other side's collider,
// body and object, the contact points (none on exit) and the relative velocity.
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics3d/ContactPoint.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

class Collision {
 public:
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body, or nullptr
  std::vector<ContactPoint> contacts;
  // Velocity of the other side relative to this one, taken before the step that made the contact.
  Vector3 relativeVelocity{0, 0, 0};
  // Total impulse the solver applied at the contact in the step (length, along the normal).
  float impulse = 0;

  GameObject* gameObject() const;  // the other collider's object
  Transform* transform() const;
  int contactCount() const { return static_cast<int>(contacts.size()); }
  // Contact i; a default point when i is out of range.
  ContactPoint GetContact(int i) const;
};

}  // namespace engine
