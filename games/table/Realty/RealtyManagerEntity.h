#pragma once
// The shown manager template of Realty. The game has no controller form: it reads taps on its
// own die, its dialogs' buttons and its prop buttons, and the board form carries the pause button.
#include "games/table/Realty/RealtyManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class RealtyManagerEntity : public GameManagerEntity<RealtyManager> {};

}  // namespace Vorn::Main
