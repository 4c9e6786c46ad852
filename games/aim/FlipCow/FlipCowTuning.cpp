/*
 * Reads the game's tuning and checks it before a match uses it. Load has the game's module supply
 * a FlipCowTuning, and Read gives each number and vector the range it may take. Rules that tie two
 * values together come after both have been read, and the position and rotation lists have to hold
 * exactly one entry per seat or key.
 */
#include "games/aim/FlipCow/FlipCowTuning.h"

#include <string>

#include "match/kit/GameModule.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

namespace {

// What a match can play: places and sizes in world units, seconds.
constexpr float kMaxPlace = 50;
// Upper end for the computer players' pauses; the longest default is 4.5.
constexpr float kMaxSeconds = 10;

}  // namespace

void FlipCowTuning::Read(TuningReader& r) {
  r.Number("countDownTime", countDownTime, 1, 600);
  r.Number("force", force, 1, 1e6f);
  r.Vector("forceDir", forceDir, -10, 10);
  r.Number("addScore", addScore, 1, 100);
  r.Object("field", [this](TuningReader& f) {
    f.Number("halfWidth", field.halfWidth, 1, kMaxPlace);
    f.Number("halfHeight", field.halfHeight, 1, kMaxPlace);
    f.Number("wallThickness", field.wallThickness, 0.05f, 10);
  });
  r.Object("circle", [this](TuningReader& c) {
    c.Number("scoreRadius", circle.scoreRadius, 0.05f, kMaxPlace);
    c.Number("areaRadius", circle.areaRadius, 0.05f, kMaxPlace);
    c.Number("minX", circle.minX, -kMaxPlace, kMaxPlace);
    c.Number("maxX", circle.maxX, -kMaxPlace, kMaxPlace);
    c.Vector("moveSpeed", circle.moveSpeed, -kMaxPlace, kMaxPlace);
    // Strictly larger, because a cow has to cross the ring between the two radii before it can
    // score again.
    c.Check(circle.areaRadius > circle.scoreRadius, "areaRadius", "needs to be larger than scoreRadius");
    c.Check(circle.minX < circle.maxX, "maxX", "needs to be above minX");
  });
  r.Object("cow", [this](TuningReader& c) {
    c.Number("mass", cow.mass, 0.01f, 1000);
    c.Vector("size", cow.size, 0.05f, 10);
    c.Number("triggerRadius", cow.triggerRadius, 0.01f, 10);
  });
  // Each table has one entry per seat or key, so every key - 1 the rules read is there.
  auto points = [&r](const char* key, std::vector<engine::Vector3>& out, size_t count, float lo, float hi,
                     const char* member = "position") {
    r.Points(key, out, lo, hi, count, member);
    // The count has to match exactly: three or five entries in a four-player table both fail the
    // check.
    r.Check(out.size() == count, key, "needs " + std::to_string(count) + " points");
  };
  points("twoPlayerPosition", twoPlayerPosition, 2, -kMaxPlace, kMaxPlace);
  points("fourPlayerPosition", fourPlayerPosition, 4, -kMaxPlace, kMaxPlace);
  points("twoPlayerEffectPosition", twoPlayerEffectPosition, 2, -kMaxPlace, kMaxPlace);
  points("fourPlayerEffectPosition", fourPlayerEffectPosition, 4, -kMaxPlace, kMaxPlace);
  // These are angles in degrees, so the range is a full turn each way and the values come from
  // "euler" instead of "position".
  points("twoPlayerEffectRotation", twoPlayerEffectRotation, 2, -360, 360, "euler");
  points("fourPlayerEffectRotation", fourPlayerEffectRotation, 4, -360, 360, "euler");
  aiRandomTime.Read(r, "aiRandomTime", kMaxSeconds);
  r.Vector("aiLeft", aiLeft, -kMaxPlace, kMaxPlace);
  r.Vector("aiRight", aiRight, -kMaxPlace, kMaxPlace);
}

FlipCowTuning FlipCowTuning::Load() { return GameModule::Of(GameID::FlipCow).LoadTuning<FlipCowTuning>(); }

}  // namespace Vorn::Main
