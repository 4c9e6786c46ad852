#pragma once
// Show data of the princess: the theme whose atlas draws her.
#include "framework/EntityDataAutoId.h"

namespace Vorn::Main {

class VovOridavudorPrincessEntityData : public Vorn::EntityDataAutoId {
 public:
  VovOridavudorPrincessEntityData() : Vorn::EntityDataAutoId(0) {}

  int packageId = 1;
};

}  // namespace Vorn::Main
