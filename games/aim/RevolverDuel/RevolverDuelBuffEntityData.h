#pragma once
// Show data of a buff pickup.
#include "framework/EntityDataAutoId.h"

namespace Vorn::Main {

class RevolverDuelBuffEntityData : public Vorn::EntityDataAutoId {
 public:
  RevolverDuelBuffEntityData() : Vorn::EntityDataAutoId(0) {}

  int buffType = 0;
};

}  // namespace Vorn::Main
