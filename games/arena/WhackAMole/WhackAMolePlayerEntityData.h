#pragma once
#include "games/arena/common/ArenaHeroEntityData.h"

namespace Vorn::Main {

// Show data of a WhackAMole hero (team 0: every hero plays for itself).
class WhackAMolePlayerEntityData : public ArenaHeroEntityData {};

}  // namespace Vorn::Main
