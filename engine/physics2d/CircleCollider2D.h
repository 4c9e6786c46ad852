#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

// A circle of `radius` around `offset`, scaled by the larger of the X and Y world scales.
class CircleCollider2D : public Collider2D {
 public:
  COMPONENT_CLONEABLE(CircleCollider2D)
  Kind kind() const override { return Kind::Circle; }
  float radius() const { return radius_; }
  void SetRadius(float r);

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
