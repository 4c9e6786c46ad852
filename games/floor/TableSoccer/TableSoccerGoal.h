#pragma once
// The trigger behind one side of the table: a ball entering it costs the goal's owner a point.
#include "engine/core/Behaviour.h"

namespace Vorn::Main {

class TableSoccerGoal : public engine::Behaviour {
 public:
  int PlayerIndex = 0;
};

}  // namespace Vorn::Main
