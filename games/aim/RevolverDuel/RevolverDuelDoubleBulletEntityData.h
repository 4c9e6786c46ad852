#pragma once
// Show data of one bullet of a pair: it knows its twin's entity id.
#include "games/aim/RevolverDuel/RevolverDuelBulletEntityData.h"

namespace Vorn::Main {

class RevolverDuelDoubleBulletEntityData : public RevolverDuelBulletEntityData {
 public:
  int otherDoubleBulletID = 0;
};

}  // namespace Vorn::Main
