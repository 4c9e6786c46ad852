#pragma once
// The looks of a material as the rasteriser applies them to a drawn colour, in this order:
// tint (multiply), gray (luminance), fill (blend towards the fill colour), alpha (multiply).
#include <algorithm>

#include "engine/math/Color.h"

namespace engine {

struct MaterialLook {
  Color tint = Color::White();
  bool gray = false;
  float fill = 0;  // 0..1
  Color fillColor = Color::White();
  float alpha = 1;

  bool identity() const { return tint == Color::White() && !gray && fill <= 0 && alpha >= 1; }
  Color Apply(const Color& in) const {
    Color c = in * tint;
    if (gray) {
      float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
      c = {l, l, l, c.a};
    }
    if (fill > 0) {
      float t = std::min(fill, 1.0f);
      c = {c.r + (fillColor.r - c.r) * t, c.g + (fillColor.g - c.g) * t, c.b + (fillColor.b - c.b) * t, c.a};
    }
    c.a *= std::clamp(alpha, 0.0f, 1.0f);
    return c;
  }
};

}  // namespace engine
