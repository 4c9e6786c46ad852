#pragma once
// A simple polygon given by its corners in order (either winding), offset by `offset`.
// Concave polygons and ones with many corners are split into triangles for the world.
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  COMPONENT_CLONEABLE(PolygonCollider2D)
  Kind kind() const override { return Kind::Polygon; }
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);

  // Convex pieces of a simple polygon: the polygon itself when it is convex with at most
  // `maxCorners` corners, else triangles by ear clipping. Degenerate input gives no pieces.
  static std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& polygon, int maxCorners);

 private:
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
