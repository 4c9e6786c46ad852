#pragma once
// The game's tuning (data/Modules/ZombieSurvival/ZombieSurvivalTuning.json): the avatars' start
// points, the sizes of avatars, zombies and projectiles, the projectiles' speeds and lifetimes,
// and the stand-ins for unusable table values. The values below are the built-in ones; a missing
// or malformed file is logged and these are used.
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

struct ZombieSurvivalTuning {
  // Seats 1 to 4 start near their own corners of the floor (x -3..3, z -5..5).
  std::vector<engine::Vector3> playerSpawnPoints{{1.2f, 0, -2}, {-1.2f, 0, 2}, {-1.2f, 0, -2}, {1.2f, 0, 2}};
  float floorHalfWidth = 3;  // avatars stay on the floor
  float floorHalfDepth = 5;
  float avatarSize = 0.7f;
  float zombieSize = 0.8f;  // at the row's Size 1
  float bulletRadius = 0.09f;
  float rocketRadius = 0.14f;  // the blast is three times as wide
  float laserLength = 0.7f;
  // Flying speeds (units per second) and lifetimes (seconds) of the four projectiles.
  float gunSpeed = 9;
  float gunLifetime = 0.9f;
  float submachineSpeed = 10;
  float submachineLifetime = 0.6f;
  float laserSpeed = 12;
  float laserLifetime = 0.8f;
  float rocketSpeed = 6;
  float rocketLifetime = 2;
  // A weapon row whose interval is 0 or less fires at this interval.
  float fallbackShootInterval = 0.5f;
  // A wave row asking for more zombies is cut to this.
  int maxZombiesPerWave = 200;

  void Read(TuningReader& r);
  bool Parse(const std::string& text, std::string* error = nullptr) { return TuningReader::Parse(text, *this, error); }
  static ZombieSurvivalTuning Load();
};

}  // namespace Vorn::Main
