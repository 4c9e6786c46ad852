#pragma once
// One placement of a control or badge: anchor point (minimum and maximum alike), pivot, rotation
// in degrees and offset from the anchor.
#include "engine/math/MathTypes.h"

namespace Vorn::Main {

struct ControllerPositionData {
  engine::Vector2 anchors{0, 0};
  engine::Vector2 pivot{0, 0};
  engine::Vector3 eulerAngles{0, 0, 0};
  engine::Vector2 anchoredPosition{0, 0};
};

}  // namespace Vorn::Main
