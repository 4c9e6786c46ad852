#pragma once
#include "framework/EntityDataAutoId.h"

namespace Vorn::Main {

// Show data of a VirusShooting bullet: its shooter and its damage.
class VirusShootingBulletEntityData : public Vorn::EntityDataAutoId {
 public:
  VirusShootingBulletEntityData() : Vorn::EntityDataAutoId(0) {}

  int playerIndex = 1;
  int bulletDamage = 1;
};

}  // namespace Vorn::Main
