#pragma once
#include "framework/EntityDataAutoId.h"

namespace Vorn::Main {

// Show data of a VirusShooting ship: its player.
class VirusShootingPlayerEntityData : public Vorn::EntityDataAutoId {
 public:
  VirusShootingPlayerEntityData() : Vorn::EntityDataAutoId(0) {}

  int playerIndex = 1;
};

}  // namespace Vorn::Main
