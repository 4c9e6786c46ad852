#pragma once
// A seat's score badge on the WhackAMole HUD: the shared score badge (number on the seat's
// colour) with its rectangle.
#include "match/CommonScoreItem.h"

namespace Vorn::Main {

class WhackAMoleUIItem : public CommonScoreItem {
 public:
  engine::RectTransform* RectTransform() const { return cacheRectTransform; }
};

}  // namespace Vorn::Main
