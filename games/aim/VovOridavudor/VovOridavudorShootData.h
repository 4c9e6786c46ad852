#pragma once
// A soldier of a running volley still to come: its side, heading (Euler angles), the game time it
// is due and where it starts.
#include "engine/math/MathTypes.h"

namespace Vorn::Main {

struct VovOridavudorShootData {
  int playerIndex = 0;
  engine::Vector3 shootDir{0, 0, 0};
  float shootTime = 0;
  engine::Vector3 shootPos{0, 0, 0};
};

}  // namespace Vorn::Main
