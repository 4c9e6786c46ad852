#pragma once
// Static access to the current engine's 3D physics world: ray casts, gravity, the default
// contact offset and the layer collision matrix.
#include <limits>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics3d/LayerMask.h"
#include "engine/physics3d/QueryTriggerInteraction.h"
#include "engine/physics3d/Ray.h"
#include "engine/physics3d/RaycastHit.h"

namespace engine {

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // First hit of the ray within maxDistance on a layer of layerMask. A zero direction hits
  // nothing. Rays that start inside a shape do not hit that shape.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = LayerMask::kEverything,
                      QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                      int layerMask = LayerMask::kEverything,
                      QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = LayerMask::kEverything,
                      QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = kInfinity, int layerMask = LayerMask::kEverything,
                                            QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = LayerMask::kEverything,
                                            QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);

  static Vector3 gravity();
  static void SetGravity(const Vector3& g);
  static float defaultContactOffset();
  static void SetDefaultContactOffset(float offset);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool v);
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace engine
