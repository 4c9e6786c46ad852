#pragma once
// One bullet of a pair: when both bullets of a pair hit enemy cowboys, the second tells the
// manager of the double kill.
#include "games/aim/RevolverDuel/RevolverDuelBulletEntity.h"

namespace Vorn::Main {

class RevolverDuelDoubleBulletEntity : public RevolverDuelBulletEntity {
 public:
  void OnShow(const std::any& userData) override;

  int otherDoubleBulletID = 0;
  bool otherAttackPlayer = false;

 protected:
  void HitPlayer(RevolverDuelPlayerEntity* player) override;
};

}  // namespace Vorn::Main
