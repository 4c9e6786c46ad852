#pragma once
#include "engine/physics3d/Collider.h"

namespace engine {

// A sphere of `radius` around `center`; scaled by the largest axis of the world scale.
class SphereCollider : public Collider {
 public:
  COMPONENT_CLONEABLE(SphereCollider)
  Kind kind() const override { return Kind::Sphere; }
  float radius() const { return radius_; }
  void SetRadius(float r);

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
