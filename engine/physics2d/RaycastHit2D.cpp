/*
 * Finds the body and transform behind a hit through its collider, giving null for a miss.
 */
#include "engine/physics2d/RaycastHit2D.h"

#include "engine/physics2d/Collider2D.h"

namespace engine {

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace engine
