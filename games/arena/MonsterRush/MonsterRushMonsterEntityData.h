#pragma once
// Show data of a monster: how long it walks in, stands and rushes, and its speed, with the entity
// data's position and rotation (it walks along its forward axis).
#include "framework/EntityDataAutoId.h"

namespace Vorn::Main {

class MonsterRushMonsterEntityData : public Vorn::EntityDataAutoId {
 public:
  MonsterRushMonsterEntityData() : Vorn::EntityDataAutoId(0) {}

  float insideTime = 2;
  float waitTime = 2;
  float pushSpeed = 2;
  float pushTime = 2;
};

}  // namespace Vorn::Main
