/*
 * Resolves the object and transform through the other collider on each call, giving null while no
 * collider is set, and bounds-checks contact access.
 */
#include "engine/physics2d/Collision2D.h"

#include "engine/physics2d/Collider2D.h"

namespace engine {

GameObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision2D::transform() const { return collider ? collider->transform() : nullptr; }
ContactPoint2D Collision2D::GetContact(int i) const {
  if (i < 0 || i >= contactCount()) return {};
  return contacts[static_cast<size_t>(i)];
}

}  // namespace engine
