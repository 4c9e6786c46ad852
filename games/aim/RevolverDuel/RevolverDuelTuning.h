#pragma once
// The game's tuning (data/Modules/RevolverDuel/RevolverDuelTuning.json): ring geometry, body
// sizes, the cover spawn list, the match clock, the computer pauses per difficulty, the Extra
// computer's timings and the animation lengths. The values below are the defaults; a missing or malformed file is
// logged and they are used. Rules the game fixes (seat angles, shot spacing, reload, buffs) are in the manager.
#include <string>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

struct RevolverDuelTuning {
  struct Spawn {
    std::string name;  // the sprite of the cover placed here
    engine::Vector3 position{0, 0, 0};
    float rotationY = 0;
  };

  float playerRadius = 3.2f;     // radius of the ring
  float playerMoveSpeed = 0.8f;  // radians per second
  float cowboyBodyRadius = 0.35f;
  float shootPointForward = 0.4f;
  std::vector<Spawn> obstacleSpawnList{{"revolverduel_box", {-1.2f, 0, 0}, 0}, {"revolverduel_box", {0, 0, -1.2f}, 45}};
  engine::Vector3 coverSize{0.6f, 0.6f, 0.6f};
  float pickupRadius = 0.3f;
  float bulletRadius = 0.08f;
  // Seconds of play after which a match still running ends undecided: cowboys who never hit each
  // other (people alone, or a computer that keeps missing) would otherwise duel for ever.
  float matchTime = 120;
  // Pause between two taps of a computer player, (minimum, maximum) seconds: Easy (and Extra),
  // Medium, Hard.
  std::vector<engine::Vector2> aiShootSpeed{{8, 12}, {1.2f, 2}, {0.5f, 0.8f}};
  // The Extra computer: look interval, the same while holding unlimited bullets, aim tolerance in
  // degrees, the same while holding boots or the double shot, and its longest pause.
  float extraAICheckTime = 0.5f;
  float extraAICheckBuffTime = 0.1f;
  float minCheckAngle = 15;
  float maxCheckAngle = 30;
  float extraShootTime = 5;
  std::vector<std::pair<std::string, float>> animations{{"idle", 1.0f}, {"hit", 0.4f}, {"hit2", 0.4f}, {"die", 0.8f}};

  void Read(TuningReader& r);
  // Parses JSON text over these values; false (values unchanged) when it is not usable.
  bool Parse(const std::string& text) { return TuningReader::Parse(text, *this); }
  // The tuning read through the asset registry, or the defaults.
  static RevolverDuelTuning Load();
};

}  // namespace Vorn::Main
