#pragma once
// Makes the graphics of the canvas on its object receive pointer input. A canvas without one
// (including a nested canvas whose parent has one) is skipped by the UI raycast.
#include "engine/core/Behaviour.h"

namespace engine {

class GraphicRaycaster : public Behaviour {
 public:
  COMPONENT_KIND(GraphicRaycaster, Behaviour, kKindGraphicRaycaster)
  COMPONENT_CLONEABLE(GraphicRaycaster)
  // Skip graphics seen from behind (rotated more than 90 degrees about x or y).
  bool ignoreReversedGraphics = true;
};

}  // namespace engine
