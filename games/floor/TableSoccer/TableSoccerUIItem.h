#pragma once
// One seat's badge on the TableSoccer HUD: the points the seat keeps on a background in its
// colour.
#include "match/CommonScoreItem.h"

namespace Vorn::Main {

class TableSoccerUIItem : public CommonScoreItem {};

}  // namespace Vorn::Main
