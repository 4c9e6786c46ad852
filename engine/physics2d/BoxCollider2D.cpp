/*
 * Changes a box's size and reports the new shape, ignoring equal or non-finite sizes.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(const Vector2& s) {
  if (s == size_ || !std::isfinite(s.x) || !std::isfinite(s.y)) return;
  size_ = s;
  MarkShapeChanged();
}

}  // namespace engine
