#pragma once
// The game's tuning (data/Modules/VirusShooting/VirusShootingTuning.json): the ships' start points
// and speed, the shield and its blinking, the volley rate, the frost and hit slow-downs, pickups
// per player, the virus strength of each difficulty, and the sizes and speeds of the four kinds
// of entity. The values below are the built-in ones; a missing or malformed file is logged and
// these are used.
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

struct VirusShootingTuning {
  // Ships 1 to 4 start on the left of the field, one above the other.
  std::vector<engine::Vector3> playerPoints{{-2.6f, 0, 1.5f}, {-2.6f, 0, -1.5f}, {-2.6f, 0, 0.5f}, {-2.6f, 0, -0.5f}};
  float invincibleTime = 5;           // shield from a heart pickup taken at three hearts
  float fireRate = 0.1f;              // seconds between two volleys
  int enemySpeedCut = 3;              // seconds of frost
  float enemySpeedCutByShoot = 0.5f;  // speed of a virus just hit
  float enemySpeedCutBySkill = 0.5f;  // speed of a virus under frost
  float spwanBuffpro = 0.5f;          // pickups per player and wave
  int easyNum = 4;                    // virus strength per difficulty
  int normalNum = 6;
  int hardNum = 10;
  float playerSpeed = 5;
  float invincibilityTime = 5;  // length of the blinking
  float initialBlinkInterval = 0.2f;
  float finalBlinkInterval = 0.05f;
  float bulletSpeed = 10;
  float buffSpeed = 0.5f;
  float buffShowTime = 15;
  float waveTimeFallback = 20;   // seconds of a wave whose row gives a negative time
  int maxVirusesPerLevel = 100;  // a wave row asking for more is cut to this
  float shipSize = 0.7f;
  float virusSize = 3.0f;  // sprite size at scale 1 (a level-L virus is drawn 0.2 + 0.1 L of it)
  float bulletRadius = 0.08f;
  float buffSize = 0.55f;
  float shootPointForward = 0.4f;
  float shootPointSpread = 0.16f;  // between neighbouring shoot points

  void Read(TuningReader& r);
  bool Parse(const std::string& text, std::string* error = nullptr) { return TuningReader::Parse(text, *this, error); }
  static VirusShootingTuning Load();
};

}  // namespace Vorn::Main
