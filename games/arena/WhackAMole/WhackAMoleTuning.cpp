#include "games/arena/WhackAMole/WhackAMoleTuning.h"

#include <cmath>

#include "games/arena/common/ArenaWaveList.h"
#include "match/kit/GameModule.h"

namespace Vorn::Main {

namespace {

bool WholeCount(float v) { return v >= 1 && v <= 12 && std::floor(v) == v; }

}  // namespace

void WhackAMoleTuning::Read(TuningReader& r) {
  r.Number("playerMoveSpeedScale", playerMoveSpeedScale);
  r.Object("computerDecisionSeconds", [this](TuningReader& cd) {
    cd.Number("easy", easyAIcd);
    cd.Number("normal", normalAIcd);
    cd.Number("hard", hardAIcd);
  });
  r.List<Grid>("grids", grids, [](TuningReader& item, Grid& grid) {
    item.Require("holeNum");
    item.Vector("startPos", grid.startPos);
    item.Number("offestx", grid.offestx);
    item.Number("offesty", grid.offesty);
    item.Vector("holeNum", grid.holeNum);
    if (item.ok() && !(WholeCount(grid.holeNum.x) && WholeCount(grid.holeNum.y)))
      item.Reject("holeNum", "needs whole numbers of columns and rows from 1 to 12");
  });
  if (r.ok() && grids.size() != 4) r.Reject("grids", "needs one grid for each of Easy, Medium, Hard and Extra");
  r.Points("playerPoints", playerPoints);
  if (r.ok() && playerPoints.size() != 4) r.Reject("playerPoints", "needs a point for each of the four heroes");
  r.Object("field", [this](TuningReader& field) {
    field.Number("halfWidth", fieldHalfWidth);
    field.Number("halfDepth", fieldHalfDepth);
  });
  r.Number("heroBodyRadius", heroBodyRadius);
  r.Number("heroTriggerRadius", heroTriggerRadius);
  r.Number("ratRadius", ratRadius);
  auto readRow = [](TuningReader& item, WhackAMoleWave& row) {
    item.Number("diglettCount", row.diglettCount);
    item.Number("showTime", row.showTime);
    item.Number("timelag", row.timelag);
    item.Number("countDownTime", row.countDownTime);
  };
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
  r.NamedNumbers("animations", animations);
}

WhackAMoleTuning WhackAMoleTuning::Load() { return GameModule::Of(GameID::WhackAMole).LoadTuning<WhackAMoleTuning>(); }

}  // namespace Vorn::Main
