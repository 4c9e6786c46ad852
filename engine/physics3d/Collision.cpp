/*
 * Reaches the other side of a contact through its collider, giving null or a default point where
 * there is none.
 */
#include "engine/physics3d/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"

namespace engine {

GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider ? collider->transform() : nullptr; }
ContactPoint Collision::GetContact(int i) const {
  if (i < 0 || i >= contactCount()) return {};
  return contacts[static_cast<size_t>(i)];
}

}  // namespace engine
