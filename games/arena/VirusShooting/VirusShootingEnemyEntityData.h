#pragma once
#include "framework/EntityDataAutoId.h"

namespace Vorn::Main {

// Show data of a VirusShooting virus: its level.
class VirusShootingEnemyEntityData : public Vorn::EntityDataAutoId {
 public:
  VirusShootingEnemyEntityData() : Vorn::EntityDataAutoId(0) {}

  int enemyLevel = 1;
};

}  // namespace Vorn::Main
