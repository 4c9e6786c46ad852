#pragma once
// The shown manager template of KingdomWars: no controller form (the HUD reads the drags and
// carries the pause button).
#include "games/aim/KingdomWars/KingdomWarsManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class KingdomWarsManagerEntity : public GameManagerEntity<KingdomWarsManager> {};

}  // namespace Vorn::Main
