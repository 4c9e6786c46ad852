#pragma once
// The touch area of one stick slot: its corners as fractions of the form's rectangle.
#include "engine/math/MathTypes.h"

namespace Vorn::Main {

struct JoyStickFillData {
  engine::Vector2 anchorsMin{0, 0};
  engine::Vector2 anchorsMax{1, 1};
};

}  // namespace Vorn::Main
