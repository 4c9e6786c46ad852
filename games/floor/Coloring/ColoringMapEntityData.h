#pragma once
// Show data of the floor: the canvas template it builds under itself and the brush scale it gives
// the canvas.
#include <string>

#include "framework/EntityDataAutoId.h"

namespace Vorn::Main {

class ColoringMapEntityData : public Vorn::EntityDataAutoId {
 public:
  ColoringMapEntityData() : Vorn::EntityDataAutoId(0) {}

  std::string CanvasPrefab;  // asset path of the canvas template
  float BrushScale = 0.8f;
};

}  // namespace Vorn::Main
