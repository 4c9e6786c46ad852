/*
 * Rotates a quad in the screen plane about the average of its corners, leaving depth alone, and
 * darkens its colour.
 */
#include "engine/render/FigurePose.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FigurePose::Apply(float fallDegrees, Vector3 corners[4], Color& color) {
  if (fallDegrees == 0) return;
  Vector3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
  const float a = fallDegrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
  for (int i = 0; i < 4; ++i) {
    Vector3 d = corners[i] - centre;
    corners[i] = {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c, corners[i].z};
  }
  // The sign does not matter: 45 or -45 degrees gives 1 - 0.45 * 0.5 = 0.775.
  const float dim = 1 - 0.45f * std::min(std::abs(fallDegrees) / 90.0f, 1.0f);
  color.r *= dim;
  color.g *= dim;
  color.b *= dim;
}

}  // namespace engine
