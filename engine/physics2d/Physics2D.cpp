/*
 * Forwards each static call to the world that PhysicsWorld2D::Get returns for the current engine,
 * so no state is held here and the answers follow a change of engine. Raycasts and the point query
 * bring the native world up to date before they look, once their input proves usable. Setting
 * gravity or a layer pair acts on the world at once and marks it changed.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask) {
  return PhysicsWorld2D::Get().Raycast(origin, direction, distance, layerMask);
}
std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                int layerMask) {
  return PhysicsWorld2D::Get().RaycastAll(origin, direction, distance, layerMask);
}
Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
  return PhysicsWorld2D::Get().OverlapPoint(point, layerMask);
}
Vector2 Physics2D::gravity() { return PhysicsWorld2D::Get().gravity(); }
void Physics2D::SetGravity(const Vector2& g) { PhysicsWorld2D::Get().SetGravity(g); }
bool Physics2D::queriesHitTriggers() { return PhysicsWorld2D::Get().queriesHitTriggers(); }
void Physics2D::SetQueriesHitTriggers(bool v) { PhysicsWorld2D::Get().SetQueriesHitTriggers(v); }
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  PhysicsWorld2D::Get().IgnoreLayerCollision(a, b, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld2D::Get().GetIgnoreLayerCollision(a, b); }

}  // namespace engine
