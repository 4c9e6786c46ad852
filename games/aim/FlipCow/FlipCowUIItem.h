#pragma once
// A score badge of the FlipCow HUD: the shared score badge (number on the seat's or team's
// colour) with its rectangle.
#include "match/CommonScoreItem.h"

namespace Vorn::Main {

class FlipCowUIItem : public CommonScoreItem {
 public:
  engine::RectTransform* cacheRect() const { return cacheRectTransform; }
};

}  // namespace Vorn::Main
