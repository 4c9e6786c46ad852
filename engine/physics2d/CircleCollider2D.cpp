/*
 * Changes a circle's radius and reports it, ignoring an equal, infinite or NaN value.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float r) {
  if (r == radius_ || !std::isfinite(r)) return;
  radius_ = r;
  MarkShapeChanged();
}

}  // namespace engine
