/*
 * A plain value type that stores one corner and a size and computes the other corner, the centre
 * and the edges on demand. Sizes are kept as given and may be negative, and then min() exceeds
 * max() on that axis.
 */
#pragma once
// An axis-aligned rectangle: position of its minimum corner and its size.
#include "engine/math/MathTypes.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  // Corners are not sorted. (2, 3) and (10, 5) give width 8 and height 2; swapped, both sizes are
  // negative.
  static Rect MinMax(const Vector2& mn, const Vector2& mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 position() const { return {x, y}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  // Edges included; works for negative sizes as well.
  bool Contains(const Vector2& p) const {
    // With x 10 and width -4 the edges become 6 and 10.
    float x0 = width >= 0 ? x : x + width, x1 = width >= 0 ? x + width : x;
    float y0 = height >= 0 ? y : y + height, y1 = height >= 0 ? y + height : y;
    return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
  }
  bool operator==(const Rect& o) const = default;
};

}  // namespace engine
