#pragma once
// The game's tuning (data/Modules/MonsterRush/MonsterRushTuning.json): lane spacing and where the
// monsters start, their timings, the seat points, the arena, body sizes, the heroes' speed and
// the three wave lists. The values below are the built-in ones; a missing or malformed file, or
// one that breaks the game's rules (an empty wave list, a row asking for more than 4 sides or 5
// monsters a side), is logged and these are used.
#include <string>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/arena/MonsterRush/MonsterRushWave.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

struct MonsterRushTuning {
  // Lane k of a side lies k lane spacings from the centre line. The computer heroes read the
  // field on a grid of spacing 1 with lane k on grid line k, so a spacing of 1 keeps them right.
  float cellInterval = 1;
  float monsterInitCell = 4;  // how far from the centre monsters start
  float monsterInsideTime = 0.44f;
  float monsterWaitTime = 2.6f;
  float monsterPushTime = 2.6f;
  float monsterPushSpeed = 2.5f;
  float playerMoveSpeedScale = 1.5f;
  // Where heroes 1 to 4 start, on lanes in their players' corners.
  std::vector<engine::Vector3> playerSpawnPoints{{1, 0, -1}, {-1, 0, 1}, {-1, 0, -1}, {1, 0, 1}};
  float arenaHalfSize = 2.5f;  // inner faces of the walls
  float heroBodyRadius = 0.3f;
  float monsterRadius = 0.35f;
  std::vector<MonsterRushWave> easyWaves{{2, 5, 1, 2}, {3, 5, 1, 3}, {0, 4, 2, 2}};
  std::vector<MonsterRushWave> mediumWaves{{2, 5, 1, 3}, {3, 4, 2, 2}, {0, 4, 3, 2}};
  std::vector<MonsterRushWave> hardWaves{{1, 4, 1, 4}, {2, 3, 3, 2}, {0, 3, 4, 2}};
  std::vector<std::pair<std::string, float>> heroAnimations{{"idle", 1.0f}, {"die", 0.6f}, {"die2", 1.0f}};
  std::vector<std::pair<std::string, float>> monsterAnimations{{"run", 0.6f}};

  void Read(TuningReader& r);
  // Parses JSON text over these values; false (values unchanged) when it is not usable.
  bool Parse(const std::string& text, std::string* error = nullptr) { return TuningReader::Parse(text, *this, error); }
  // The tuning read through the asset registry, or the built-in values.
  static MonsterRushTuning Load();
};

}  // namespace Vorn::Main
