#include "engine/physics3d/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& s) {
  if (s == size_) return;
  size_ = s;
  MarkShapeChanged();
}

}  // namespace engine
