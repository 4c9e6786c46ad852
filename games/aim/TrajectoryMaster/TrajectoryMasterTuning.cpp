/*
 * Reads the tuning through one TuningReader, giving each number the range it must keep, then adds
 * two checks that ranges can't express.
 */
#include "games/aim/TrajectoryMaster/TrajectoryMasterTuning.h"

#include "match/kit/GameModule.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

namespace {
constexpr float kMaxPlace = 20;
constexpr float kMaxPause = 10;
constexpr size_t kSeats = 4;
}  // namespace

void TrajectoryMasterTuning::Read(TuningReader& r) {
  r.Points("createPlayerPoints", createPlayerPoints, -kMaxPlace, kMaxPlace, kSeats);
  r.Check(createPlayerPoints.size() == kSeats, "createPlayerPoints", "needs a point for each of the four seats");
  // The wide range leaves room for both yaw scales in use: -75 to 75 for seats 1 and 3, 105 to 255
  // for seats 2 and 4.
  r.Ranges("limitRotate", limitRotate, kSeats, -360, 360);
  aiShootSpeed.Read(r, "aiShootSpeed", kMaxPause);
  r.Number("playerHp", playerHp, 1, 10);
  r.Number("maxBulletNum", maxBulletNum, 1, 5);
  r.Number("recoverTime", recoverTime, 0.1f, 30);
  r.Number("maxDistance", maxDistance, 0.01f, 5);
  r.Number("maxReflections", maxReflections, 0, 50);
  r.Number("halfWidth", halfWidth, 1, kMaxPlace);
  r.Number("halfDepth", halfDepth, 1, kMaxPlace);
  r.Number("playerRadius", playerRadius, 0.05f, 2);
  r.Number("shootPointForward", shootPointForward, 0.05f, 3);
  // Both values can pass their own ranges and still clash, as a forward of 0.5 with a radius of
  // 0.6 would. playerRadius has to be read before this comparison.
  r.Check(shootPointForward > playerRadius, "shootPointForward", "needs to be outside the shooter's body");
}

TrajectoryMasterTuning TrajectoryMasterTuning::Load() {
  return GameModule::Of(GameID::TrajectoryMaster).LoadTuning<TrajectoryMasterTuning>();
}

}  // namespace Vorn::Main
