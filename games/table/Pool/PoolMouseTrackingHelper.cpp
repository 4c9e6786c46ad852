/*
 * Turns a screen position into a point in the world by meeting a camera ray with a plane. The
 * pointer versions feed it pointer 0, or the screen's origin without one, and narrow the plane to
 * a level one at the height of a ball's centre.
 */
#include "games/table/Pool/PoolMouseTrackingHelper.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics3d/Ray.h"
#include "engine/render/Camera.h"
#include "games/table/Pool/PoolManager.h"

namespace Vorn::Main {

engine::Vector3 PoolMouseTrackingHelper::ScreenPointOnPlane(engine::Vector2 screen, engine::Vector3 normal,
                                                            float distance) {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return engine::Vector3(0);
  const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
  const float along = glm::dot(ray.direction, normal);
  // A ray almost parallel to the plane has no usable crossing.
  if (std::abs(along) < 1e-6f) return ray.origin;
  // Plane points satisfy dot(p, normal) + distance = 0. Straight down from height 10 to y 0.25,
  // distance is -0.25 and t is (-10 + 0.25) / -1 = 9.75.
  const float t = (-glm::dot(ray.origin, normal) - distance) / along;
  return ray.origin + ray.direction * t;
}

engine::Vector3 PoolMouseTrackingHelper::GetMousePositionOnPlane(engine::Vector3 normal, float distance) {
  const engine::PointerState* pointer = engine::Input::Get().Pointer(0);
  engine::Vector2 screen = pointer != nullptr ? pointer->position : engine::Vector2(0);
  return ScreenPointOnPlane(screen, normal, distance);
}

engine::Vector3 PoolMouseTrackingHelper::GetMousePositionWithY(float y) {
  return GetMousePositionOnPlane({0, 1, 0}, -y);
}

engine::Vector3 PoolMouseTrackingHelper::GetBallOnTablePositionWithMouse() {
  PoolManager* manager = PoolManager::Instance();
  return GetMousePositionWithY(manager != nullptr ? manager->BallRadius() : 0.25f);
}

}  // namespace Vorn::Main
