#pragma once
// A half-line from an origin along a unit direction.
#include <glm/geometric.hpp>

#include "engine/math/MathTypes.h"

namespace engine {

struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};
  Ray() = default;
  // The direction is normalised; a zero direction stays zero.
  Ray(const Vector3& o, const Vector3& d) : origin(o) {
    float len = glm::length(d);
    direction = len > 0 ? d / len : Vector3(0);
  }
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
