/*
 * Passes static calls on to the current engine's physics world. It keeps no state: the world is
 * looked up on each call, so settings read or written here belong to whichever world is current at
 * that moment. The ray cast overloads differ only in how the ray is given and whether the hit is
 * returned.
 */
#include "engine/physics3d/Physics.h"

#include "engine/physics3d/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction query) {
  return PhysicsWorld::Get().Raycast(origin, direction, hit, maxDistance, layerMask, query);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction query) {
  // The world's cast needs a hit to fill, so a local one is passed and then discarded; only the
  // yes or no reaches the caller.
  RaycastHit hit;
  return PhysicsWorld::Get().Raycast(origin, direction, hit, maxDistance, layerMask, query);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction query) {
  // The direction goes on as the ray holds it; its length is not changed here.
  return PhysicsWorld::Get().Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, query);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction query) {
  // The list is returned by value, so the caller owns it and may reorder or keep it.
  return PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask, query);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction query) {
  return PhysicsWorld::Get().RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, query);
}

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::SetGravity(const Vector3& g) { PhysicsWorld::Get().SetGravity(g); }
float Physics::defaultContactOffset() { return PhysicsWorld::Get().defaultContactOffset(); }
void Physics::SetDefaultContactOffset(float offset) { PhysicsWorld::Get().SetDefaultContactOffset(offset); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool v) { PhysicsWorld::Get().SetQueriesHitTriggers(v); }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  // The header defaults ignore to true, so a call with two layers turns their collisions off;
  // passing false turns them on again.
  PhysicsWorld::Get().IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Get().GetIgnoreLayerCollision(a, b); }

}  // namespace engine
