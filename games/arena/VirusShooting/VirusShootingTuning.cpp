/*
 * Names, for each tunable value, its key, the field it fills and the lowest and highest value
 * accepted. The fields already hold the header's built-in values when Read() starts, so the reader
 * works on top of a complete set. Load() asks the game's module for the tuning, and Parse() in the
 * header starts from a text instead.
 */
#include "games/arena/VirusShooting/VirusShootingTuning.h"

#include "match/kit/GameModule.h"

namespace Vorn::Main {

namespace {

constexpr float kMaxPlace = 50;
constexpr float kMaxSpeed = 100;
constexpr float kMaxSeconds = 60;
constexpr float kMaxSize = 10;

}  // namespace

void VirusShootingTuning::Read(TuningReader& r) {
  r.Points("playerPoints", playerPoints, -kMaxPlace, kMaxPlace, 4);
  // Exactly four points must arrive: a list of three ends in Reject. The test is skipped once the
  // reader is no longer ok.
  if (r.ok() && playerPoints.size() != 4) r.Reject("playerPoints", "needs a point for each of the four ships");
  r.Number("invincibleTime", invincibleTime, 0, kMaxSeconds);
  // A rate of 0 or less would fire a volley every frame.
  r.Number("fireRate", fireRate, 0.02f, kMaxSeconds);
  // Whole seconds, hence a limit of its own; the two keys after it are speeds and must stay above
  // 0.
  r.Number("enemySpeedCut", enemySpeedCut, 0, 60);
  r.Number("enemySpeedCutByShoot", enemySpeedCutByShoot, 0.01f, kMaxSpeed);
  r.Number("enemySpeedCutBySkill", enemySpeedCutBySkill, 0.01f, kMaxSpeed);
  r.Number("spwanBuffpro", spwanBuffpro, 0, 10);
  // Below 3, level 1 has no hit points to draw from.
  r.Number("easyNum", easyNum, 3, 1000);
  r.Number("normalNum", normalNum, 3, 1000);
  r.Number("hardNum", hardNum, 3, 1000);
  r.Number("playerSpeed", playerSpeed, 0.01f, kMaxSpeed);
  r.Number("invincibilityTime", invincibilityTime, 0, kMaxSeconds);
  r.Number("initialBlinkInterval", initialBlinkInterval, 0.01f, kMaxSeconds);
  r.Number("finalBlinkInterval", finalBlinkInterval, 0.01f, kMaxSeconds);
  r.Number("bulletSpeed", bulletSpeed, 0.1f, kMaxSpeed);
  // Unlike bulletSpeed this may be 0, which leaves a pickup without drift.
  r.Number("buffSpeed", buffSpeed, 0, kMaxSpeed);
  r.Number("buffShowTime", buffShowTime, 0.1f, 600);
  r.Number("waveTimeFallback", waveTimeFallback, 0, 600);
  r.Number("maxVirusesPerLevel", maxVirusesPerLevel, 1, 1000);
  r.Number("shipSize", shipSize, 0.05f, kMaxSize);
  r.Number("virusSize", virusSize, 0.05f, kMaxSize);
  r.Number("bulletRadius", bulletRadius, 0.01f, kMaxSize);
  r.Number("buffSize", buffSize, 0.05f, kMaxSize);
  r.Number("shootPointForward", shootPointForward, -kMaxSize, kMaxSize);
  r.Number("shootPointSpread", shootPointSpread, 0, kMaxSize);
}

VirusShootingTuning VirusShootingTuning::Load() {
  return GameModule::Of(GameID::VirusShooting).LoadTuning<VirusShootingTuning>();
}

}  // namespace Vorn::Main
