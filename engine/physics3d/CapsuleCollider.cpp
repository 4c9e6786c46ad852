#include "engine/physics3d/CapsuleCollider.h"

namespace engine {

void CapsuleCollider::SetRadius(float r) {
  if (r == radius_) return;
  radius_ = r;
  MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  if (h == height_) return;
  height_ = h;
  MarkShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  if (axis < 0 || axis > 2 || axis == direction_) return;
  direction_ = axis;
  MarkShapeChanged();
}

}  // namespace engine
