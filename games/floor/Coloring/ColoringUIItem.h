#pragma once
// One seat's score badge on the Coloring HUD: the match's score badge (the number of cells the seat
// holds on a background in its colour).
#include "match/CommonScoreItem.h"

namespace Vorn::Main {

class ColoringUIItem : public CommonScoreItem {};

}  // namespace Vorn::Main
