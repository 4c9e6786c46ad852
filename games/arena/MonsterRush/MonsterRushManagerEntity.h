#pragma once
// The shown manager template of MonsterRush: initialises the match, then opens the joystick
// controller form in the game table's layout.
#include "games/arena/MonsterRush/MonsterRushManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class MonsterRushManagerEntity : public GameManagerEntity<MonsterRushManager> {};

}  // namespace Vorn::Main
