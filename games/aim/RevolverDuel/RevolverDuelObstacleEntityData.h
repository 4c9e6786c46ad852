#pragma once
// Show data of a piece of cover: the sprite it is drawn with.
#include <string>

#include "framework/EntityDataAutoId.h"

namespace Vorn::Main {

class RevolverDuelObstacleEntityData : public Vorn::EntityDataAutoId {
 public:
  RevolverDuelObstacleEntityData() : Vorn::EntityDataAutoId(0) {}

  std::string resPath;
};

}  // namespace Vorn::Main
