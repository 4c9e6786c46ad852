#pragma once
// The shown manager template of ArcheryMaster. The game table's controller type is None, so it
// opens no controller form: the HUD reads the touches itself.
#include "games/aim/ArcheryMaster/ArcheryMasterManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class ArcheryMasterManagerEntity : public GameManagerEntity<ArcheryMasterManager> {};

}  // namespace Vorn::Main
