#pragma once
// Show data of a piece of cover: the sprite it is drawn with.
#include <string>

#include "games/aim/RevolverDuel/RevolverDuelEntityData.h"

namespace Vorn::Main {

class RevolverDuelObstacleEntityData : public RevolverDuelEntityData {
 public:
  std::string resPath;
};

}  // namespace Vorn::Main
