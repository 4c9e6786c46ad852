#pragma once
// FlipCow's tuning (data/Modules/FlipCow/FlipCowTuning.json): the field, the sliding circle, the
// cows' start points and kick, the confetti places and the computer players' pauses. Member
// initialisers are the defaults.
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/aim/common/PauseRanges.h"

namespace Vorn::Main {

class TuningReader;

struct FlipCowTuning {
  int countDownTime = 120;  // match length, seconds
  float force = 2000;       // one kick, spread over one physics step
  engine::Vector2 forceDir{0.3f, 0};
  int addScore = 1;

  // The field: side walls at +-halfWidth, floor and ceiling at +-halfHeight (inner faces).
  struct Field {
    float halfWidth = 7.5f;
    float halfHeight = 4.2f;
    float wallThickness = 0.5f;
  } field;
  // The circle: a score trigger inside a larger area, sliding between minX and maxX.
  struct Circle {
    float scoreRadius = 1.0f;
    float areaRadius = 1.5f;
    float minX = -4;
    float maxX = 4;
    engine::Vector3 moveSpeed{2.5f, 0, 0};
  } circle;
  struct Cow {
    float mass = 3.8f;
    engine::Vector2 size{1.0f, 0.8f};
    float triggerRadius = 0.25f;
  } cow;

  // Start points, seat - 1: exactly two cows, and three or four.
  std::vector<engine::Vector3> twoPlayerPosition{{2, -3.8f, 0}, {-2, 3.8f, 0}};
  std::vector<engine::Vector3> fourPlayerPosition{{3, -3.8f, 0}, {-3, 3.8f, 0}, {-3, -3.8f, 0}, {3, 3.8f, 0}};
  // Confetti of a score key, key - 1.
  std::vector<engine::Vector3> twoPlayerEffectPosition{{0, -4.2f, 0}, {0, 4.2f, 0}};
  std::vector<engine::Vector3> fourPlayerEffectPosition{{6, -4.2f, 0}, {-6, 4.2f, 0}, {-6, -4.2f, 0}, {6, 4.2f, 0}};
  std::vector<engine::Vector3> twoPlayerEffectRotation{{-90, -90, 0}, {90, -90, 0}};
  std::vector<engine::Vector3> fourPlayerEffectRotation{{-45, -90, 0}, {135, -90, 0}, {-135, -90, 0}, {45, -90, 0}};

  // Pause between two looks of a computer cow: Easy, Medium, Hard, optionally Extra.
  PauseRanges aiRandomTime{{{2.5f, 4.5f}, {1.6f, 3.0f}, {1.1f, 2.1f}}};
  // Bounds of the computer's skip zones.
  engine::Vector2 aiLeft{-1.2f, 1};
  engine::Vector2 aiRight{1.2f, -2};

  void Read(TuningReader& r);
  static FlipCowTuning Load();
};

}  // namespace Vorn::Main
