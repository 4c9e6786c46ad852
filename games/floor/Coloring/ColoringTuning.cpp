/*
 * Fills the tuning struct from a reader, key by key, over the defaults its members start with. The
 * flat keys come first, then the nested canvas, floor and painter objects, whose lambdas write
 * into the same struct. A check follows the read it belongs to, because it judges the member's
 * value as the read left it. Load goes through the game's module.
 */
#include "games/floor/Coloring/ColoringTuning.h"
#include "match/kit/GameModule.h"

#include <utility>

namespace Vorn::Main {

namespace {

// An empty list passes: this judges the values, not how many there are.
bool AllAtLeast(const std::vector<float>& values, float least) {
  for (float v : values)
    if (v < least) return false;
  return true;
}

bool NoneNegative(const std::vector<int>& values) {
  for (int v : values)
    if (v < 0) return false;
  return true;
}

}  // namespace

void ColoringTuning::Read(TuningReader& r) {
  // The manager reads speed entries 0 to 2 and the first three weights of each list.
  r.Numbers("playerMoveSpeedScales", playerMoveSpeedScales, 3, 16, 0, 100);
  r.Check(AllAtLeast(playerMoveSpeedScales, 0), "playerMoveSpeedScales", "needs no negative speed");
  const std::pair<const char*, std::vector<int>*> weights[] = {
      {"easyAiBehaviourRandomWeight", &easyAiBehaviourRandomWeight},
      {"mediumAiBehaviourRandomWeight", &mediumAiBehaviourRandomWeight},
      {"hardAiBehaviourRandomWeight", &hardAiBehaviourRandomWeight}};
  for (const auto& [key, list] : weights) {
    // The pairs point at the members, so the read lands in the struct itself.
    r.Numbers(key, *list, 3, 16, 0, 10000);
    // Zero is a valid weight: the hard default {8, 2, 0} passes.
    r.Check(NoneNegative(*list), key, "needs no negative weight");
  }
  r.Number("countDownTime", countDownTime, 1, 600);
  r.Check(countDownTime >= 1, "countDownTime", "needs a second at least");
  r.Number("brushScale", brushScale, 0, 100);
  // The bounds above start at 0, so this check is what demands more than zero.
  r.Check(brushScale > 0, "brushScale", "needs a positive scale");
  r.Object("canvas", [this](TuningReader& canvas) {
    canvas.Number("pixelsPerMetre", pixelsPerMetre, 1, 200);
    // The picture stays within the largest texture.
    canvas.Check(pixelsPerMetre >= 1 && pixelsPerMetre <= 200, "pixelsPerMetre", "needs 1 to 200");
    // The same key as the outer brushScale, but inside the canvas object it fills
    // canvasBrushScale.
    canvas.Number("brushScale", canvasBrushScale, 0, 100);
    canvas.Check(canvasBrushScale > 0, "brushScale", "needs a positive scale");
    canvas.Number("brushWeight", brushWeight, 0, 10000);
    canvas.Check(brushWeight >= 0, "brushWeight", "needs no negative weight");
    canvas.Text("brushTexture", brushTexture);
  });
  r.Object("floor", [this](TuningReader& floor) {
    floor.Object("spawnPoints", [this](TuningReader& spawns) {
      const char* seats[] = {"1", "2", "3", "4"};
      // Key "1" fills entry 0 and "4" entry 3; the list must already hold four points, as the
      // default does.
      for (size_t k = 0; k < 4; ++k) spawns.Vector(seats[k], spawnPoints[k], -100, 100);
    });
    floor.Number("wallThickness", wallThickness, 0.01f, 10);
  });
  r.Object("painter", [this](TuningReader& painter) {
    painter.Number("bodyRadius", bodyRadius, 0.01f, 10);
    painter.Vector("brushOffset", brushOffset, -10, 10);
    painter.Vector("checkOffset", checkOffset, -10, 10);
  });
}

ColoringTuning ColoringTuning::Load() { return GameModule::Of(GameID::Coloring).LoadTuning<ColoringTuning>(); }

}  // namespace Vorn::Main
