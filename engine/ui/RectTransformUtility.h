#pragma once
// Screen-point conversions for UI rectangles. Rectangles on screen-space canvases live in screen
// pixels; on world-space canvases the camera (through UiCameraBridge) makes the ray.
#include "engine/math/MathTypes.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // The point of the rectangle's plane under the screen point, in the rectangle's local space;
  // false when the ray runs parallel to the plane.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                 const Camera* cam, Vector2& localPoint);
  // The same with the canvas kind already known (world-space canvases use the camera).
  static bool ScreenPointToLocalPoint(const RectTransform* rect, const Vector2& screenPoint, const Camera* cam,
                                      bool worldSpace, Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                 const Camera* cam, Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                           const Camera* cam = nullptr);
  static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint);
  // Whether the rectangle lies on a world-space canvas (and so needs the camera).
  static bool IsWorldSpace(const RectTransform* rect);
};

}  // namespace engine
