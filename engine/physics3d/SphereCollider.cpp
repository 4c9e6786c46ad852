/*
 * Changes the sphere's radius, marking the shape changed only for a different, finite value.
 */
#include "engine/physics3d/SphereCollider.h"

#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float r) {
  if (r == radius_ || !std::isfinite(r)) return;
  radius_ = r;
  MarkShapeChanged();
}

}  // namespace engine
