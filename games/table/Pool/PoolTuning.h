#pragma once
// The game's tuning (data/Modules/Pool/PoolTuning.json): the table (its half sizes inside the
// rails, the six pockets with their aim points and size, where the rack's apex lies), the balls'
// physics (mass, drag, bounciness) and the power of a person's full shot. A file with a value that
// is not finite, a negative or out-of-range value, or other than six pockets or aim points is
// logged and not used.
#include <vector>

#include "engine/math/MathTypes.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

struct PoolTuning {
  static constexpr int kPockets = 6;

  // The cloth inside the rails: x from -halfWidth to halfWidth, z from -halfLength to halfLength.
  float halfWidth = 2.9f;
  float halfLength = 5.0f;
  float railThickness = 0.4f;
  std::vector<engine::Vector3> pockets = BuiltInPockets();
  std::vector<engine::Vector3> aimPoints = BuiltInAimPoints();
  float pocketRadius = 0.34f;
  // The rack's apex; the rack grows towards +z, away from the cue ball's spot (0, 0.25, -3).
  engine::Vector3 rackPosition{0, 0, 1.2f};
  float ballMass = 0.25f;
  float ballDrag = 0.5f;
  float ballBounciness = 0.95f;
  float railBounciness = 0.8f;
  // The impulse of a person's full-power shot (the Hard computer strikes with 3).
  float maxPower = 3;

  static std::vector<engine::Vector3> BuiltInPockets();
  static std::vector<engine::Vector3> BuiltInAimPoints();
  void Read(TuningReader& r);
  static PoolTuning Load();
};

}  // namespace Vorn::Main
