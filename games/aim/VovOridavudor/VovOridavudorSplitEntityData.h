#pragma once
// Show data of a gate: its kind, the number on its label and the side it was laid for.
#include "framework/EntityDataAutoId.h"

namespace Vorn::Main {

class VovOridavudorSplitEntityData : public Vorn::EntityDataAutoId {
 public:
  VovOridavudorSplitEntityData() : Vorn::EntityDataAutoId(0) {}

  int splitIndex = 0;
  int splitCount = 0;
  int playerIndex = 0;
};

}  // namespace Vorn::Main
