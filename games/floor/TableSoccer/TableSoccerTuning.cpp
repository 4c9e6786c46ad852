/*
 * Pairs each JSON member with the field it fills and the range it is given, and hands out a loaded
 * tuning through the game's module. The nested table, paddle and ball objects fill the same flat
 * struct, some of them under longer names.
 */
#include "games/floor/TableSoccer/TableSoccerTuning.h"

#include "match/kit/GameModule.h"

namespace Vorn::Main {

void TableSoccerTuning::Read(TuningReader& r) {
  r.Number("playerMoveSpeedScale", playerMoveSpeedScale, 0, 20);
  r.Number("countDownTime", countDownTime, 1, 600);
  r.Number("playerTotalScore", playerTotalScore, 1, 100000);
  // At least one step each, so the step length and the first speed exist; at most one a second.
  r.Numbers("easyBallSpeeds", easyBallSpeeds, 1, 60, 0.1f, 50);
  r.Numbers("mediumBallSpeeds", mediumBallSpeeds, 1, 60, 0.1f, 50);
  r.Numbers("hardBallSpeeds", hardBallSpeeds, 1, 60, 0.1f, 50);
  // Entries 0 to 2 are read by difficulty.
  r.Numbers("ballRotateSpeeds", ballRotateSpeeds, 3, 3, -10000, 10000);
  r.Numbers("aiDeterminedTime", aiDeterminedTime, 3, 3, 0.02f, 30);
  r.Object("table", [this](TuningReader& t) {
    // A square of half diagonal h has sides of h times the root of 2, so the smallest, 3.5, gives
    // sides of about 4.95; half of that, 2.47, still leaves room for rail ends 2.2 from the
    // middle.
    t.Number("halfDiagonal", tableHalfDiagonal, 3.5f, 10);
    t.Number("railInset", railInset, 0.1f, 2);
    t.Number("goalDepth", goalDepth, 0.3f, 5);
    t.Number("pillarRadius", pillarRadius, 0.2f, 2);
    t.Number("reboundOffset", reboundOffset, 0, 3);
    t.Number("centrePostRadius", centrePostRadius, 0, 1.5f);
    t.Number("centreReboundRadius", centreReboundRadius, 0.1f, 5);
    t.Number("centreReboundPeriod", centreReboundPeriod, 0, 60);
  });
  r.Object("paddle", [this](TuningReader& p) {
    p.Number("length", paddleLength, 0.2f, 3);
    p.Number("thickness", paddleThickness, 0.1f, 1);
    p.Number("ballSpawnForward", ballSpawnForward, 0.2f, 2);
  });
  r.Object("ball", [this](TuningReader& b) { b.Number("radius", ballRadius, 0.05f, 1); });
}

TableSoccerTuning TableSoccerTuning::Load() {
  return GameModule::Of(GameID::TableSoccer).LoadTuning<TableSoccerTuning>();
}

}  // namespace Vorn::Main
