#pragma once
// One swelling state: it holds for minHp <= hp < maxHp, and a pointer swings at pointSpeed
// (bar units per second) while its face is in it.
#include "games/aim/SlapTheFace/SlapTheFacePlayerStateType.h"

namespace Vorn::Main {

struct SlapTheFaceStateData {
  int minHp = 0;
  int maxHp = 51;
  float pointSpeed = 1;
  SlapTheFacePlayerStateType playerStateType = SlapTheFacePlayerStateType::Healthy;

  bool Holds(int hp) const { return minHp <= hp && hp < maxHp; }
};

}  // namespace Vorn::Main
