#pragma once
// The game's tuning (data/Modules/WhackAMole/WhackAMoleTuning.json): the hole grid of each
// difficulty, the seat points, the field, body sizes, speeds, the computer heroes' decision
// intervals and the three wave lists. The values below are the built-in ones; a missing or
// malformed file, or one that breaks the game's rules (a grid list without an entry for each of
// the four difficulties, an empty wave list, a row that could never spawn), is logged and these
// are used.
#include <string>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/arena/WhackAMole/WhackAMoleWave.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

struct WhackAMoleTuning {
  // The hole grid of one difficulty: the first hole's position, the steps between columns (+x)
  // and rows (-z), and the number of columns and rows.
  struct Grid {
    engine::Vector3 startPos{0, 0, 0};
    float offestx = 1.4f;
    float offesty = 1.35f;
    engine::Vector2 holeNum{3, 3};
  };

  float playerMoveSpeedScale = 2;
  // Seconds between two decisions of a computer hero: Easy, Medium, Hard.
  float easyAIcd = 0.5f;
  float normalAIcd = 0.3f;
  float hardAIcd = 0.1f;
  // Easy, Medium, Hard, Extra.
  std::vector<Grid> grids{{{-1.4f, 0, 1.35f}, 1.4f, 1.35f, {3, 3}},
                          {{-1.4f, 0, 2.025f}, 1.4f, 1.35f, {3, 4}},
                          {{-2.1f, 0, 2.025f}, 1.4f, 1.35f, {4, 4}},
                          {{-2.1f, 0, 2.7f}, 1.4f, 1.35f, {4, 5}}};
  // Where heroes 1 to 4 start, each in front of its player's corner.
  std::vector<engine::Vector3> playerPoints{{1.0f, 0, -3.4f}, {-1.0f, 0, 3.4f}, {-1.0f, 0, -3.4f}, {1.0f, 0, 3.4f}};
  // The field the walls close in (inner faces at these half sizes).
  float fieldHalfWidth = 3.3f;
  float fieldHalfDepth = 4.0f;
  float heroBodyRadius = 0.3f;
  float heroTriggerRadius = 0.4f;
  float ratRadius = 0.35f;
  std::vector<WhackAMoleWave> easyWaves{{3, 4, 1, 2.5f, 1, 60}, {4, 4, 1, 2, 1, 60}, {0, 3, 1, 2, 0.5f, 60}};
  std::vector<WhackAMoleWave> normalWaves{{2, 4, 1, 2.5f, 1, 60}, {4, 3, 1, 2, 0.5f, 60}, {0, 3, 2, 1.5f, 0.5f, 60}};
  std::vector<WhackAMoleWave> hardWaves{{2, 3, 1, 2.5f, 1, 60}, {4, 3, 1, 2, 0.5f, 60}, {0, 3, 2, 1.5f, 0.5f, 60}};
  std::vector<std::pair<std::string, float>> animations{{"idle2", 1.0f}, {"hit", 0.4f}};

  void Read(TuningReader& r);
  // Parses JSON text over these values; false (values unchanged) when it is not usable.
  bool Parse(const std::string& text, std::string* error = nullptr) { return TuningReader::Parse(text, *this, error); }
  // The tuning read through the asset registry, or the built-in values.
  static WhackAMoleTuning Load();
};

}  // namespace Vorn::Main
