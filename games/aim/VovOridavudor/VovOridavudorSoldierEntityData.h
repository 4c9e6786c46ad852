#pragma once
// Show data of a soldier: its side, speed, sprite, the gate it may not be split by (0 for none)
// and the theme whose atlas draws it. Position and rotation (its heading) are the base's.
#include <string>

#include "framework/EntityData.h"

namespace Vorn::Main {

class VovOridavudorSoldierEntityData : public Vorn::EntityData {
 public:
  int playerIndex = 0;
  float moveSpeed = 0;
  std::string spriteName;
  int tiggerID = 0;
  int packageID = 1;
};

}  // namespace Vorn::Main
