#pragma once
// Static access to the current engine's 2D physics world.
#include <limits>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/physics3d/LayerMask.h"

namespace engine {

class Collider2D;

class Physics2D {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // First hit along the ray within `distance` on a layer of layerMask; a false hit when none.
  // A ray that starts inside a collider hits it at its origin, with the normal against the ray.
  static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = kInfinity,
                              int layerMask = LayerMask::kEverything);
  static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                              float distance = kInfinity, int layerMask = LayerMask::kEverything);
  static Collider2D* OverlapPoint(const Vector2& point, int layerMask = LayerMask::kEverything);

  static Vector2 gravity();
  static void SetGravity(const Vector2& g);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool v);
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace engine
