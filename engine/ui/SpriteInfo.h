#pragma once
// What the UI needs to know of a sprite: its name (the renderer draws it by name), its size in
// pixels, pixels per unit, its nine-slice border, and optionally its alpha for hit tests.
#include <functional>
#include <string>

#include "engine/math/MathTypes.h"

namespace engine {

struct SpriteInfo {
  std::string name;
  Vector2 size{100, 100};  // pixels
  float pixelsPerUnit = 100;
  Vector4 border{0, 0, 0, 0};  // left, bottom, right, top in pixels
  // Alpha at a texture coordinate in [0, 1]^2; none means opaque everywhere.
  std::function<float(const Vector2& uv)> alphaAt;
};

}  // namespace engine
