#pragma once
#include "engine/physics3d/Collider.h"

namespace engine {

// A capsule of total `height` (caps included) and `radius` along a local axis
// (`direction`: 0 = X, 1 = Y, 2 = Z).
class CapsuleCollider : public Collider {
 public:
  COMPONENT_CLONEABLE(CapsuleCollider)
  Kind kind() const override { return Kind::Capsule; }
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  int direction() const { return direction_; }
  void SetDirection(int axis);  // values outside 0..2 are ignored

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
