#pragma once
// Marks an object whose graphics a canvas draws. Graphics draw without it; code that adds one
// beside a graphic (as templates do) keeps working.
#include "engine/core/Component.h"

namespace engine {

class CanvasRenderer : public Component {
 public:
  COMPONENT_CLONEABLE(CanvasRenderer)
};

}  // namespace engine
