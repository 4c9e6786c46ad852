#pragma once
// How the UI reaches a camera without depending on the renderer: the renderer installs these
// conversions for world-space canvases. Screen-space canvases (overlay and camera mode) are laid
// out in screen pixels and need no camera. Without an installed conversion a world-space canvas
// is treated like a screen-space one.
#include <functional>

#include "engine/math/MathTypes.h"

namespace engine {

class Camera;

class UiCameraBridge {
 public:
  // Ray through a screen point (pixels, origin bottom-left); false when the camera cannot make one.
  using ScreenRayFn = std::function<bool(const Camera*, const Vector2& screen, Vector3& origin, Vector3& direction)>;
  // World point to screen pixels (z: depth in front of the camera).
  using WorldToScreenFn = std::function<Vector3(const Camera*, const Vector3& world)>;

  static void Install(ScreenRayFn ray, WorldToScreenFn toScreen);
  static void Uninstall();
  static bool installed();
  // With no camera or no conversion: the ray along +z through (x, y) and the point's own x, y.
  static void ScreenPointToRay(const Camera* cam, const Vector2& screen, Vector3& origin, Vector3& direction);
  static Vector3 WorldToScreenPoint(const Camera* cam, const Vector3& world);
};

}  // namespace engine
