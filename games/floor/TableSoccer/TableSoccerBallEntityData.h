#pragma once
// Show data of a seat's ball: the seat, its first speed and its spin; shown at the paddle's launch
// point.
#include "framework/EntityDataAutoId.h"

namespace Vorn::Main {

class TableSoccerBallEntityData : public Vorn::EntityDataAutoId {
 public:
  TableSoccerBallEntityData() : Vorn::EntityDataAutoId(0) {}

  int playerIndex = 0;
  float moveSpeed = 0;
  float rotateSpeed = 0;
};

}  // namespace Vorn::Main
