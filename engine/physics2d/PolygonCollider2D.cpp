/*
 * Cuts a polygon's outline into convex pieces for the collider. ConvexPieces cleans the corner
 * list, turns it counter-clockwise, then either returns it whole or clips off one triangle at a
 * time until three corners remain. The winding must be settled first, because the convexity, ear
 * and inside tests all read a positive Cross as a left turn.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Positive for counter-clockwise corners: the default unit square adds 0.5 per edge, 2 in total,
// halved to 1.
float SignedArea(const std::vector<Vector2>& p) {
  float a = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const Vector2& u = p[i];
    const Vector2& v = p[(i + 1) % n];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}

bool InsideTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  MarkShapeChanged();
}

std::vector<std::vector<Vector2>> PolygonCollider2D::ConvexPieces(const std::vector<Vector2>& polygon, int maxCorners) {
  std::vector<std::vector<Vector2>> pieces;
  // Drop repeated corners and any that are not finite.
  std::vector<Vector2> p;
  for (const Vector2& v : polygon) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return pieces;
    if (p.empty() || glm::length(v - p.back()) > 1e-6f) p.push_back(v);
  }
  while (p.size() > 1 && glm::length(p.front() - p.back()) <= 1e-6f) p.pop_back();
  if (p.size() < 3) return pieces;
  float area = SignedArea(p);
  if (std::fabs(area) < 1e-8f) return pieces;
  if (area < 0) std::reverse(p.begin(), p.end());  // counter-clockwise from here on

  bool convex = true;
  for (size_t i = 0, n = p.size(); i < n && convex; ++i)
    if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0) convex = false;
  if (convex && static_cast<int>(p.size()) <= maxCorners) {
    pieces.push_back(p);
    return pieces;
  }

  // Ear clipping.
  std::vector<Vector2> rest = p;
  // Bounds the search when no ear can be found; a four-cornered outline gets 4 * 4 + 8 = 24 tries.
  size_t guard = rest.size() * rest.size() + 8;
  size_t i = 0;
  while (rest.size() > 3 && guard-- > 0) {
    size_t n = rest.size();
    const Vector2& a = rest[(i + n - 1) % n];
    const Vector2& b = rest[i % n];
    const Vector2& c = rest[(i + 1) % n];
    bool ear = Cross(a, b, c) > 0;
    for (size_t k = 0; ear && k < n; ++k) {
      const Vector2& q = rest[k];
      // Compared by address, so another corner at the same position still blocks the ear.
      if (&q == &a || &q == &b || &q == &c) continue;
      if (InsideTriangle(q, a, b, c)) ear = false;
    }
    if (ear) {
      // Copy the corners before erasing, since a, b and c refer into rest.
      pieces.push_back({a, b, c});
      rest.erase(rest.begin() + static_cast<long>(i % n));
      i = 0;
    } else {
      ++i;
    }
  }
  if (rest.size() == 3 && Cross(rest[0], rest[1], rest[2]) > 0) pieces.push_back(rest);
  return pieces;
}

}  // namespace engine
