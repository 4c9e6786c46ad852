#pragma once
// The shown manager template of SpotItDifference: initialises the match, then opens the joystick
// controller form for the match's mode in the table's Round layout (not when the match could not
// start for want of pictures).
#include "games/floor/SpotItDifference/SpotItDifferenceManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class SpotItDifferenceManagerEntity : public GameManagerEntity<SpotItDifferenceManager> {};

}  // namespace Vorn::Main
