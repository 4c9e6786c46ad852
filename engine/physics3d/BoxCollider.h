#pragma once
#include "engine/physics3d/Collider.h"

namespace engine {

// A box of `size` (full edge lengths) around `center`.
class BoxCollider : public Collider {
 public:
  COMPONENT_CLONEABLE(BoxCollider)
  Kind kind() const override { return Kind::Box; }
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& s);

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
