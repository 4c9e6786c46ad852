#include "engine/physics3d/SphereCollider.h"

namespace engine {

void SphereCollider::SetRadius(float r) {
  if (r == radius_) return;
  radius_ = r;
  MarkShapeChanged();
}

}  // namespace engine
