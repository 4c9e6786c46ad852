/*
 * Names the keys of the game's tuning and the range accepted for each in Read, while Load gets a
 * filled struct through the game's module.
 */
#include "games/arena/ZombieSurvival/ZombieSurvivalTuning.h"

#include "match/kit/GameModule.h"

namespace Vorn::Main {

namespace {

// Ceilings shared by the ranges in Read: kMaxSeconds bounds the fallback shooting interval as well
// as the projectile lifetimes, and kMaxSize bounds the radii and the laser's length as well as the
// body sizes.
constexpr float kMaxSpeed = 100;
constexpr float kMaxSeconds = 30;
constexpr float kMaxSize = 5;

}  // namespace

void ZombieSurvivalTuning::Read(TuningReader& r) {
  r.Points("playerSpawnPoints", playerSpawnPoints, -5, 5, 4);
  // The count is tested only while the reader is still ok, so an earlier refusal isn't followed by
  // a second one about the count.
  if (r.ok() && playerSpawnPoints.size() != 4)
    r.Reject("playerSpawnPoints", "needs a point for each of the four seats");
  r.Number("floorHalfWidth", floorHalfWidth, 0.5f, 20);
  r.Number("floorHalfDepth", floorHalfDepth, 0.5f, 20);
  r.Number("avatarSize", avatarSize, 0.1f, kMaxSize);
  r.Number("zombieSize", zombieSize, 0.1f, kMaxSize);
  r.Number("bulletRadius", bulletRadius, 0.01f, kMaxSize);
  r.Number("rocketRadius", rocketRadius, 0.01f, kMaxSize);
  r.Number("laserLength", laserLength, 0.05f, kMaxSize);
  r.Number("gunSpeed", gunSpeed, 0.1f, kMaxSpeed);
  r.Number("gunLifetime", gunLifetime, 0.05f, kMaxSeconds);
  r.Number("submachineSpeed", submachineSpeed, 0.1f, kMaxSpeed);
  r.Number("submachineLifetime", submachineLifetime, 0.05f, kMaxSeconds);
  r.Number("laserSpeed", laserSpeed, 0.1f, kMaxSpeed);
  r.Number("laserLifetime", laserLifetime, 0.05f, kMaxSeconds);
  r.Number("rocketSpeed", rocketSpeed, 0.1f, kMaxSpeed);
  // The blast takes the last second of the rocket's life.
  r.Number("rocketLifetime", rocketLifetime, 1.05f, kMaxSeconds);
  r.Number("fallbackShootInterval", fallbackShootInterval, 0.05f, kMaxSeconds);
  r.Number("maxZombiesPerWave", maxZombiesPerWave, 1, 1000);
}

ZombieSurvivalTuning ZombieSurvivalTuning::Load() {
  return GameModule::Of(GameID::ZombieSurvival).LoadTuning<ZombieSurvivalTuning>();
}

}  // namespace Vorn::Main
