#include "engine/physics2d/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::SetSize(const Vector2& s) {
  if (s == size_) return;
  size_ = s;
  MarkShapeChanged();
}

}  // namespace engine
