#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

// A rectangle of `size` around `offset`.
class BoxCollider2D : public Collider2D {
 public:
  COMPONENT_CLONEABLE(BoxCollider2D)
  Kind kind() const override { return Kind::Box; }
  const Vector2& size() const { return size_; }
  void SetSize(const Vector2& s);

 private:
  Vector2 size_{1, 1};
};

}  // namespace engine
