#include "games/aim/RevolverDuel/RevolverDuelTuning.h"
#include "match/kit/GameModule.h"

namespace Vorn::Main {

void RevolverDuelTuning::Read(TuningReader& r) {
  r.Object("ring", [this](TuningReader& ring) {
    ring.Number("playerRadius", playerRadius);
    ring.Number("playerMoveSpeed", playerMoveSpeed);
    ring.Number("cowboyBodyRadius", cowboyBodyRadius);
    ring.Number("shootPointForward", shootPointForward);
  });
  r.List<Spawn>("obstacleSpawnList", obstacleSpawnList, [](TuningReader& item, Spawn& spawn) {
    item.Require("name");
    item.Require("position");
    item.Text("name", spawn.name);
    item.Vector("position", spawn.position);
    item.Number("rotationY", spawn.rotationY);
  });
  r.Vector("coverSize", coverSize);
  r.Number("pickupRadius", pickupRadius);
  r.Number("bulletRadius", bulletRadius);
  r.Ranges("aiShootSpeed", aiShootSpeed, 3);
  r.Object("extraComputer", [this](TuningReader& extra) {
    extra.Number("checkTime", extraAICheckTime);
    extra.Number("checkBuffTime", extraAICheckBuffTime);
    extra.Number("minCheckAngle", minCheckAngle);
    extra.Number("maxCheckAngle", maxCheckAngle);
    extra.Number("longestPause", extraShootTime);
  });
  r.NamedNumbers("animations", animations);
}

RevolverDuelTuning RevolverDuelTuning::Load() {
  return GameModule::Of(GameID::RevolverDuel).LoadTuning<RevolverDuelTuning>();
}

}  // namespace Vorn::Main
