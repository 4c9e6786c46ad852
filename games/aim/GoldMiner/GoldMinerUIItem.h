#pragma once
// A score badge of the GoldMiner HUD: the shared score badge (number on the player's or side's
// colour) with its rectangle, through which the HUD places it.
#include "match/CommonScoreItem.h"

namespace Vorn::Main {

class GoldMinerUIItem : public CommonScoreItem {
 public:
  engine::RectTransform* cacheRect() const { return cacheRectTransform; }
};

}  // namespace Vorn::Main
