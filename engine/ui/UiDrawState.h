#pragma once
// What the canvas walk hands each graphic when it draws: the accumulated group alpha, the clip
// rectangle in screen pixels, the draw-list slot and how to reach the screen.
#include <cstdint>

#include "engine/math/MathTypes.h"
#include "engine/ui/UiCameraBridge.h"

namespace engine {

class Camera;

struct UiDrawState {
  float alpha = 1;
  bool clipped = false;
  Vector2 clipMin{0, 0}, clipMax{0, 0};
  int64_t layer = 0;
  int64_t order = 0;
  const Camera* camera = nullptr;  // world-space canvases only
  bool worldSpace = false;

  Vector2 ToScreen(const Vector3& world) const {
    if (!worldSpace) return {world.x, world.y};
    Vector3 s = UiCameraBridge::WorldToScreenPoint(camera, world);
    return {s.x, s.y};
  }
};

}  // namespace engine
