#include "games/aim/VovOridavudor/VovOridavudorTuning.h"
#include "match/kit/GameModule.h"

#include <optional>

namespace Vorn::Main {

void VovOridavudorTuning::Read(TuningReader& r) {
  kings.Read(r, "kings");
  r.Number("createSoldierForward", createSoldierForward);
  r.Ranges("limitRotate", limitRotate, 2);
  if (r.ok()) {
    // The turning step reads a yaw of 270 or more as negative, so side 1 must stay within
    // (-90, 90) and side 2 within (90, 270).
    r.Check(limitRotate[0].x > -90 && limitRotate[0].y < 90, "limitRotate", "side 1 needs limits inside (-90, 90)");
    r.Check(limitRotate[1].x > 90 && limitRotate[1].y < 270, "limitRotate", "side 2 needs limits inside (90, 270)");
  }
  r.Number("soldierCount", soldierCount);
  r.Check(soldierCount >= 1, "soldierCount", "needs at least one soldier");
  r.Number("soldierShootTime", soldierShootTime);
  r.Check(soldierShootTime >= 0, "soldierShootTime", "needs 0 or more");
  r.Number("playerMoveSpeed", playerMoveSpeed);
  r.Number("soldierSpeed", soldierSpeed);
  r.Check(soldierSpeed > 0, "soldierSpeed", "needs a speed above 0");
  r.Number("soldierPowerSpeed", soldierPowerSpeed);
  r.Check(soldierPowerSpeed > 0, "soldierPowerSpeed", "needs a speed above 0");
  r.Number("rowSizeMultiple", rowSizeMultiple);
  r.Check(rowSizeMultiple > 0, "rowSizeMultiple", "needs a spacing above 0");
  r.Number("columnSizeMultiple", columnSizeMultiple);
  r.Check(columnSizeMultiple > 0, "columnSizeMultiple", "needs a spacing above 0");
  r.Number("defaultSplitCount", defaultSplitCount);
  r.Check(defaultSplitCount >= 0, "defaultSplitCount", "needs 0 or more");
  r.Number("princessMaxCount", princessMaxCount);
  r.Check(princessMaxCount > 0, "princessMaxCount", "needs a lead above 0");
  r.Number("maxSoldierCount", maxSoldierCount);
  r.Check(maxSoldierCount >= 1, "maxSoldierCount", "needs at least one soldier");
  r.Number("maxPrincessPos", maxPrincessPos);
  r.List<VovOridavudorSplitData>("splitDatas", splitDatas, [](TuningReader& item, VovOridavudorSplitData& kind) {
    item.Require("splitCount");
    item.Number("splitCount", kind.splitCount);
    item.Check(kind.splitCount >= 1, "splitCount", "needs at least one soldier");
    std::string colour = "#FFFFFF";
    item.Text("splitColor", colour);
    std::optional<engine::Color> parsed = engine::Color::FromHex(colour);
    item.Check(parsed.has_value(), "splitColor", "needs a colour \"#RRGGBB\"");
    if (parsed) kind.splitColor = *parsed;
    item.Number("splitAngle", kind.splitAngle);
  });
  // Kind 4 is the comeback gate's.
  r.Check(splitDatas.size() >= 5, "splitDatas", "needs at least five gate kinds");
  r.Object("walls", [this](TuningReader& walls) {
    walls.Number("x", wallX);
    walls.Number("thickness", wallThickness);
    walls.Number("length", wallLength);
  });
  r.Vector("view", view);
  r.Check(view.x > 0 && view.y > 0, "view", "needs a width and a height above 0");
  r.Object("sizes", [this](TuningReader& sizes) {
    sizes.Number("king", kingSize);
    sizes.Number("soldierRadius", soldierRadius);
    sizes.Number("soldier", soldierSize);
    sizes.Vector("gate", gateSize);
    sizes.Number("princessRadius", princessRadius);
    sizes.Number("princess", princessSize);
    sizes.Number("aimLine", aimLineLength);
  });
  r.Number("padReach", padReach);
  r.NamedNumbers("animations", animations);
}

VovOridavudorTuning VovOridavudorTuning::Load() {
  return GameModule::Of(GameID::VovOrIdavudor).LoadTuning<VovOridavudorTuning>();
}

}  // namespace Vorn::Main
