#pragma once
// Open data of the win form: one placement per badge to show.
#include <vector>

#include "match/ControllerPositionData.h"

namespace Vorn::Main {

class GameWinViewData {
 public:
  std::vector<ControllerPositionData> showPositions;
};

}  // namespace Vorn::Main
