#pragma once
// Surface values of a 3D collider. Two touching colliders use the products of their values. A
// body with several colliders uses the material of its first solid collider.

namespace engine {

struct PhysicMaterial {
  float friction = 0.6f;
  float rollingFriction = 0.0f;
  float bounciness = 0.0f;
  bool operator==(const PhysicMaterial&) const = default;
};

}  // namespace engine
