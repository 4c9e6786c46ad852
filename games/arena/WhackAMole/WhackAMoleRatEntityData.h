#pragma once
// Show data of a rat: its hole, its colour (the seat whose rat it is, 1 to 4), the lag before it
// rises and how long it stays up, with the entity data's rotation.
#include "framework/EntityDataAutoId.h"

namespace Vorn::Main {

class WhackAMoleMapHole;

class WhackAMoleRatEntityData : public Vorn::EntityDataAutoId {
 public:
  WhackAMoleRatEntityData() : Vorn::EntityDataAutoId(0) {}

  WhackAMoleMapHole* hole = nullptr;
  int playerIndex = 0;
  float timelag = 0;
  float showTime = 0;
};

}  // namespace Vorn::Main
