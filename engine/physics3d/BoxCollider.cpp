/*
 * Takes a new box size only when it is finite and different, then marks the shape changed.
 */
#include "engine/physics3d/BoxCollider.h"

#include <cmath>

namespace engine {

void BoxCollider::SetSize(const Vector3& s) {
  if (s == size_ || !std::isfinite(s.x) || !std::isfinite(s.y) || !std::isfinite(s.z)) return;
  size_ = s;
  MarkShapeChanged();
}

}  // namespace engine
