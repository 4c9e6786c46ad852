#pragma once
#include "games/arena/common/ArenaHeroEntityData.h"

namespace Vorn::Main {

// Show data of a MonsterRush hero (its team is its seat, or its side in two against two).
class MonsterRushPlayerEntityData : public ArenaHeroEntityData {};

}  // namespace Vorn::Main
