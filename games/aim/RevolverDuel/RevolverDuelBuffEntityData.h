#pragma once
// Show data of a buff pickup.
#include "games/aim/RevolverDuel/RevolverDuelEntityData.h"

namespace Vorn::Main {

class RevolverDuelBuffEntityData : public RevolverDuelEntityData {
 public:
  int buffType = 0;
};

}  // namespace Vorn::Main
