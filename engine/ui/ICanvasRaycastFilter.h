#pragma once
// A component on a UI object (or one of its parents) that can refuse pointer hits at some points:
// a filter answering false lets the hit through to what lies below.
#include "engine/math/MathTypes.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
