#pragma once
#include "framework/EntityDataAutoId.h"
#include "games/arena/VirusShooting/VirusShootingBuffType.h"

namespace Vorn::Main {

// Show data of a VirusShooting pickup: its kind.
class VirusShootingBuffEntityData : public Vorn::EntityDataAutoId {
 public:
  VirusShootingBuffEntityData() : Vorn::EntityDataAutoId(0) {}

  VirusShootingBuffType buffType = VirusShootingBuffType::FireRate;
};

}  // namespace Vorn::Main
