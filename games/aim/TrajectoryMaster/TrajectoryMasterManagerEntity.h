#pragma once
// The shown manager template of TrajectoryMaster: no controller form (the HUD carries the pads and
// the pause button).
#include "games/aim/TrajectoryMaster/TrajectoryMasterManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class TrajectoryMasterManagerEntity : public GameManagerEntity<TrajectoryMasterManager> {
 public:
  TrajectoryMasterManagerEntity() { binding.layout = ControllerUIType::Round; }
};

}  // namespace Vorn::Main
