#pragma once
// Ammunition of one seat.
namespace Vorn::Main {

struct RevolverDuelPlayerBulletData {
  int playerIndex = 0;
  int bulletCount = 5;
  float recoverTime = 0;    // game time at which the running reload completes; 0 when none runs
  float nextShootTime = 0;  // earliest game time of the next shot
  bool isReolad = false;    // a reload has completed in this match
};

}  // namespace Vorn::Main
