/*
 * Supplies the default pocket and aim points of a table and takes the tuning values from a reader,
 * with a permitted range for the numbers and coordinates. Both lists keep the same order, left
 * then right from the +z end to the -z end, so an index means the same pocket in either.
 */
#include "games/table/Pool/PoolTuning.h"

#include "match/kit/GameModule.h"

namespace Vorn::Main {

std::vector<engine::Vector3> PoolTuning::BuiltInPockets() {
  // The four corners and the middles of the long sides, just inside the rails.
  return {{-2.75f, 0.25f, 4.85f}, {2.75f, 0.25f, 4.85f},   {-2.8f, 0.25f, 0},
          {2.8f, 0.25f, 0},       {-2.75f, 0.25f, -4.85f}, {2.75f, 0.25f, -4.85f}};
}

std::vector<engine::Vector3> PoolTuning::BuiltInAimPoints() {
  // A little into each pocket's mouth, where a potted ball's centre heads.
  return {{-2.65f, 0.25f, 4.75f}, {2.65f, 0.25f, 4.75f},   {-2.7f, 0.25f, 0},
          {2.7f, 0.25f, 0},       {-2.65f, 0.25f, -4.75f}, {2.65f, 0.25f, -4.75f}};
}

void PoolTuning::Read(TuningReader& r) {
  r.Number("halfWidth", halfWidth, 1.5f, 3.5f);
  r.Number("halfLength", halfLength, 3, 6);
  r.Number("railThickness", railThickness, 0.1f, 2);
  r.Points("pockets", pockets, -10, 10, kPockets);
  // The count has to be exact, so five or seven points fail this check.
  r.Check(pockets.size() == static_cast<size_t>(kPockets), "pockets", "six pockets");
  r.Points("aimPoints", aimPoints, -10, 10, kPockets);
  r.Check(aimPoints.size() == static_cast<size_t>(kPockets), "aimPoints", "six aim points");
  r.Number("pocketRadius", pocketRadius, 0.05f, 1);
  r.Vector("rackPosition", rackPosition, -6, 6);
  r.Number("ballMass", ballMass, 0.01f, 100);
  r.Number("ballDrag", ballDrag, 0.05f, 20);
  r.Number("ballBounciness", ballBounciness, 0, 1);
  r.Number("railBounciness", railBounciness, 0, 1);
  r.Number("maxPower", maxPower, 0.1f, 10);
}

PoolTuning PoolTuning::Load() { return GameModule::Of(GameID::Pool).LoadTuning<PoolTuning>(); }

}  // namespace Vorn::Main
