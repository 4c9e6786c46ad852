#pragma once
// Clips the drawing and the pointer hits of everything below its object to its rectangle (the
// viewport of a scroll view carries one). On the object of a scroll view it clips to the view's
// window instead, so a list that scrolls itself is clipped to a window beside it.
#include "engine/core/Behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {
 public:
  COMPONENT_KIND(RectMask2D, Behaviour, kKindRectMask2D)
  COMPONENT_CLONEABLE(RectMask2D)
};

}  // namespace engine
