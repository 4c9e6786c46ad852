/*
 * Lays the JSON values over the built-in tuning, one key at a time, each number with its allowed
 * range. Load asks the game's module for a tuning, and Read holds the rules it must meet. Rules
 * that span several values, such as list sizes and hole counts, are checked only while the reader
 * is still ok, so they judge values that were read properly.
 */
#include "games/arena/WhackAMole/WhackAMoleTuning.h"

#include <cmath>

#include "games/arena/common/ArenaWaveList.h"
#include "match/kit/GameModule.h"

namespace Vorn::Main {

namespace {

// Holds for 1, 2 and so on up to 12: 3 passes, 3.5 fails because its floor is 3, and NaN fails the
// first comparison. Hole counts need this test because they are stored in a float Vector2.
bool WholeCount(float v) { return v >= 1 && v <= 12 && std::floor(v) == v; }

// What a match can play: places and sizes in world units, speeds, seconds.
constexpr float kMaxPlace = 100;
constexpr float kMaxSpeed = 100;
constexpr float kMaxSeconds = 60;

}  // namespace

void WhackAMoleTuning::Read(TuningReader& r) {
  r.Number("playerMoveSpeedScale", playerMoveSpeedScale, 0, kMaxSpeed);
  r.Object("computerDecisionSeconds", [this](TuningReader& cd) {
    cd.Number("easy", easyAIcd, 0, kMaxSeconds);
    cd.Number("normal", normalAIcd, 0, kMaxSeconds);
    cd.Number("hard", hardAIcd, 0, kMaxSeconds);
  });
  r.List<Grid>(
      "grids", grids,
      [](TuningReader& item, Grid& grid) {
        item.Require("holeNum");
        item.Vector("startPos", grid.startPos, -kMaxPlace, kMaxPlace);
        item.Number("offestx", grid.offestx, -kMaxPlace, kMaxPlace);
        item.Number("offesty", grid.offesty, -kMaxPlace, kMaxPlace);
        item.Vector("holeNum", grid.holeNum);
        // Both counts must pass, so {3, 4} is accepted while {3, 0} and {2.5, 4} are rejected.
        if (item.ok() && !(WholeCount(grid.holeNum.x) && WholeCount(grid.holeNum.y)))
          item.Reject("holeNum", "needs whole numbers of columns and rows from 1 to 12");
      },
      4);
  // A grid's place in the list decides its difficulty, so a shorter list would leave one without
  // holes.
  if (r.ok() && grids.size() != 4) r.Reject("grids", "needs one grid for each of Easy, Medium, Hard and Extra");
  r.Points("playerPoints", playerPoints, -kMaxPlace, kMaxPlace, 4);
  if (r.ok() && playerPoints.size() != 4) r.Reject("playerPoints", "needs a point for each of the four heroes");
  r.Object("field", [this](TuningReader& field) {
    field.Number("halfWidth", fieldHalfWidth, 0.5f, kMaxPlace);
    field.Number("halfDepth", fieldHalfDepth, 0.5f, kMaxPlace);
  });
  r.Number("heroBodyRadius", heroBodyRadius, 0.01f, 10);
  r.Number("heroTriggerRadius", heroTriggerRadius, 0.01f, 10);
  r.Number("ratRadius", ratRadius, 0.01f, 10);
  auto readRow = [](TuningReader& item, WhackAMoleWave& row) {
    item.Number("diglettCount", row.diglettCount, 0, 100);
    item.Number("showTime", row.showTime, 0, kMaxSeconds);
    item.Number("timelag", row.timelag, 0, kMaxSeconds);
    item.Number("countDownTime", row.countDownTime, 0, 600);
  };
  // Returns an empty string for a playable row, otherwise the reason it is refused. The negated
  // comparisons also refuse NaN. Only row 0 needs a countDownTime, since it alone sets the match's
  // length; later rows may leave it at 0.
  auto rowError = [](const WhackAMoleWave& row, size_t index) -> std::string {
    if (row.diglettCount < 0) return "needs a diglettCount of 0 or more";
    if (!(row.showTime > 0)) return "needs a showTime above 0";
    if (!(row.timelag >= 0)) return "needs a timelag of 0 or more";
    if (index == 0 && row.countDownTime < 1) return "needs a countDownTime of at least 1 second";
    return "";
  };
  ReadWaveList<WhackAMoleWave>(r, "easyWaves", easyWaves, readRow, rowError);
  ReadWaveList<WhackAMoleWave>(r, "normalWaves", normalWaves, readRow, rowError);
  ReadWaveList<WhackAMoleWave>(r, "hardWaves", hardWaves, readRow, rowError);
  r.NamedNumbers("animations", animations, 0, kMaxSeconds);
}

WhackAMoleTuning WhackAMoleTuning::Load() { return GameModule::Of(GameID::WhackAMole).LoadTuning<WhackAMoleTuning>(); }

}  // namespace Vorn::Main
