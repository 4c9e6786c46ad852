/*
 * Changes a capsule's sizes or axis, marking the shape changed only when a new value is accepted.
 */
#include "engine/physics3d/CapsuleCollider.h"

#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float r) {
  // NaN equals nothing, itself included, so the finite check is what stops it.
  if (r == radius_ || !std::isfinite(r)) return;
  radius_ = r;
  MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  if (h == height_ || !std::isfinite(h)) return;
  height_ = h;
  MarkShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  if (axis < 0 || axis > 2 || axis == direction_) return;
  direction_ = axis;
  MarkShapeChanged();
}

}  // namespace engine
