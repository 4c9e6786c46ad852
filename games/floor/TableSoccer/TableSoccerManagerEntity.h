#pragma once
// The shown manager template of TableSoccer: the joystick form opens after the match is
// initialised, in the Round layout, with the pause button at the bottom.
#include "games/floor/TableSoccer/TableSoccerManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class TableSoccerManagerEntity : public GameManagerEntity<TableSoccerManager> {
 public:
  TableSoccerManagerEntity() { binding.layout = ControllerUIType::Round; }
};

}  // namespace Vorn::Main
