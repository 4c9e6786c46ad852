/*
 * Ties every tuning field to its key in the data and to the range it may take. Load asks the
 * game's module for a filled tuning, and Read describes the layout that the reader walks through.
 */
#include "games/aim/RevolverDuel/RevolverDuelTuning.h"
#include "match/kit/GameModule.h"

namespace Vorn::Main {

namespace {

// What a match can play: places and sizes in world units, seconds.
constexpr float kMaxPlace = 100;
constexpr float kMaxSeconds = 60;

}  // namespace

// The ring and extraComputer groups exist only in the data; their values land in plain fields of
// the struct. Some keys differ from the fields they fill: longestPause, for example, sets
// extraShootTime.
void RevolverDuelTuning::Read(TuningReader& r) {
  r.Object("ring", [this](TuningReader& ring) {
    ring.Number("playerRadius", playerRadius, 0.5f, 50);
    ring.Number("playerMoveSpeed", playerMoveSpeed, 0.01f, 20);
    ring.Number("cowboyBodyRadius", cowboyBodyRadius, 0.01f, 10);
    ring.Number("shootPointForward", shootPointForward, 0, 10);
  });
  r.List<Spawn>(
      "obstacleSpawnList", obstacleSpawnList,
      [](TuningReader& item, Spawn& spawn) {
        // A cover place needs a name and a position. The rotation is not required and otherwise
        // keeps the 0 that Spawn starts with.
        item.Require("name");
        item.Require("position");
        item.Text("name", spawn.name);
        item.Vector("position", spawn.position, -kMaxPlace, kMaxPlace);
        item.Number("rotationY", spawn.rotationY, -360, 360);
      },
      256);
  r.Vector("coverSize", coverSize, 0, kMaxPlace);
  r.Number("pickupRadius", pickupRadius, 0, 10);
  r.Number("bulletRadius", bulletRadius, 0.001f, 10);
  r.Number("matchTime", matchTime, 10, 3600);
  r.Ranges("aiShootSpeed", aiShootSpeed, 3, 0, kMaxSeconds);
  r.Object("extraComputer", [this](TuningReader& extra) {
    extra.Number("checkTime", extraAICheckTime, 0.01f, kMaxSeconds);
    extra.Number("checkBuffTime", extraAICheckBuffTime, 0.01f, kMaxSeconds);
    extra.Number("minCheckAngle", minCheckAngle, 0, 180);
    extra.Number("maxCheckAngle", maxCheckAngle, 0, 180);
    extra.Number("longestPause", extraShootTime, 0, kMaxSeconds);
  });
  r.NamedNumbers("animations", animations, 0, kMaxSeconds);
}

RevolverDuelTuning RevolverDuelTuning::Load() {
  return GameModule::Of(GameID::RevolverDuel).LoadTuning<RevolverDuelTuning>();
}

}  // namespace Vorn::Main
