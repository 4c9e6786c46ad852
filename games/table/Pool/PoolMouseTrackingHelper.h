#pragma once
// The pointer (mouse or finger 0) projected from the main camera onto a horizontal plane of the
// table.
#include "engine/math/MathTypes.h"

namespace Vorn::Main {

class PoolMouseTrackingHelper {
 public:
  // The plane through the points p with dot(normal, p) + distance = 0.
  static engine::Vector3 GetMousePositionOnPlane(engine::Vector3 normal, float distance);
  static engine::Vector3 GetMousePositionWithY(float y);
  // On the plane of the ball centres.
  static engine::Vector3 GetBallOnTablePositionWithMouse();
  // The same for a screen point.
  static engine::Vector3 ScreenPointOnPlane(engine::Vector2 screen, engine::Vector3 normal, float distance);
};

}  // namespace Vorn::Main
