/*
 * Stores two process-wide conversion functions and routes camera queries through them, falling
 * back to plain screen-space results when the camera or the function is absent.
 */
#include "engine/ui/UiCameraBridge.h"

namespace engine {
namespace {
// A function-local static is built on first use, so installing during static initialisation works
// too.
UiCameraBridge::ScreenRayFn& RayFn() {
  static UiCameraBridge::ScreenRayFn fn;
  return fn;
}
UiCameraBridge::WorldToScreenFn& ToScreenFn() {
  static UiCameraBridge::WorldToScreenFn fn;
  return fn;
}
}  // namespace

void UiCameraBridge::Install(ScreenRayFn ray, WorldToScreenFn toScreen) {
  RayFn() = std::move(ray);
  ToScreenFn() = std::move(toScreen);
}
void UiCameraBridge::Uninstall() {
  RayFn() = nullptr;
  ToScreenFn() = nullptr;
}
bool UiCameraBridge::installed() { return RayFn() && ToScreenFn(); }

void UiCameraBridge::ScreenPointToRay(const Camera* cam, const Vector2& screen, Vector3& origin, Vector3& direction) {
  if (cam && RayFn() && RayFn()(cam, screen, origin, direction)) return;
  // Also reached when the installed function returns false; both outputs are then overwritten.
  // Screen (200, 50) gives origin (200, 50, -100000).
  origin = {screen.x, screen.y, -100000.0f};
  direction = {0, 0, 1};
}

Vector3 UiCameraBridge::WorldToScreenPoint(const Camera* cam, const Vector3& world) {
  if (cam && ToScreenFn()) return ToScreenFn()(cam, world);
  return world;
}

}  // namespace engine
