/*
 * Looks up the body and transform through the hit collider, or nullptr when there is none.
 */
#include "engine/physics3d/RaycastHit.h"

#include "engine/physics3d/Collider.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace engine
