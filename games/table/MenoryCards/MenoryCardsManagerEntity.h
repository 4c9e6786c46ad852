#pragma once
// The shown manager template of MenoryCards. The game has no controller form: people tap the cards
// and the score form carries the pause button.
#include "games/table/MenoryCards/MenoryCardsManager.h"
#include "match/kit/GameManagerEntity.h"

namespace Vorn::Main {

class MenoryCardsManagerEntity : public GameManagerEntity<MenoryCardsManager> {};

}  // namespace Vorn::Main
