#pragma once
// One range of the timing bar: a pointer at minPoint <= point < maxPoint slaps with this kind and
// takes `damage` hit points from the target.
#include "games/aim/SlapTheFace/SlapTheFaceAttackType.h"

namespace Vorn::Main {

struct SlapTheFacrPointData {
  float minPoint = -1;
  float maxPoint = 1;
  SlapTheFaceAttackType attackType = SlapTheFaceAttackType::Red;
  int damage = 1;

  bool Holds(float point) const { return minPoint <= point && point < maxPoint; }
};

}  // namespace Vorn::Main
