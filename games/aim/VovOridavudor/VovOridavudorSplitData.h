#pragma once
// A gate kind: how many soldiers a passing soldier becomes, the gate's colour and the angle between
// neighbouring soldiers of the fan. The kinds are listed in ascending count; kind 4 is the
// comeback gate's.
#include "engine/math/Color.h"

namespace Vorn::Main {

struct VovOridavudorSplitData {
  int splitCount = 2;
  engine::Color splitColor = engine::Color::White();
  float splitAngle = 10;  // degrees
};

}  // namespace Vorn::Main
