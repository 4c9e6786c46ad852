/*
 * Reads the JSON keys over the values already in the struct and tests them against what a match
 * can use. The reader's range arguments bound single values, and Check adds what a range cannot
 * say, such as a strict limit above 0 or a required number of rows. Walls, sizes, gate kinds and
 * computer levels are nested, and each is read by its own lambda with a reader for that part.
 */
#include "games/aim/VovOridavudor/VovOridavudorTuning.h"
#include "match/kit/GameModule.h"

#include <optional>

namespace Vorn::Main {

namespace {

// What a match can play: places and sizes in world units, speeds, seconds.
constexpr float kMaxPlace = 100;
constexpr float kMaxSpeed = 100;
constexpr float kMaxSeconds = 60;

}  // namespace

void VovOridavudorTuning::Read(TuningReader& r) {
  kings.Read(r, "kings");
  r.Number("createSoldierForward", createSoldierForward, -kMaxPlace, kMaxPlace);
  r.Ranges("limitRotate", limitRotate, 2, -360, 360);
  // The two entries are indexed below, so this waits until the reader has accepted the list; a
  // rejected one may not hold two.
  if (r.ok()) {
    // The turning step reads a yaw of 270 or more as negative, so side 1 must stay within
    // (-90, 90) and side 2 within (90, 270).
    r.Check(limitRotate[0].x > -90 && limitRotate[0].y < 90, "limitRotate", "side 1 needs limits inside (-90, 90)");
    // Side 2's default limits, 110 to 250, stay below 270 and are used as they are. Side 1's -70
    // is the yaw 290, which is read as 290 - 360 = -70.
    r.Check(limitRotate[1].x > 90 && limitRotate[1].y < 270, "limitRotate", "side 2 needs limits inside (90, 270)");
  }
  r.Number("soldierCount", soldierCount, 1, 100);
  r.Check(soldierCount >= 1, "soldierCount", "needs at least one soldier");
  r.Number("soldierShootTime", soldierShootTime, 0, kMaxSeconds);
  r.Check(soldierShootTime >= 0, "soldierShootTime", "needs 0 or more");
  r.Number("playerMoveSpeed", playerMoveSpeed, -kMaxSpeed, kMaxSpeed);
  r.Number("soldierSpeed", soldierSpeed, 0, kMaxSpeed);
  // The range above lets 0 through, so a strict check follows. A soldier with speed 0 would never
  // reach a gate or leave the field.
  r.Check(soldierSpeed > 0, "soldierSpeed", "needs a speed above 0");
  r.Number("soldierPowerSpeed", soldierPowerSpeed, 0, kMaxSpeed);
  r.Check(soldierPowerSpeed > 0, "soldierPowerSpeed", "needs a speed above 0");
  r.Number("rowSizeMultiple", rowSizeMultiple, 0, kMaxPlace);
  // A spacing of 0 would put all the columns at the same x; the row spacing below has the same
  // rule for z.
  r.Check(rowSizeMultiple > 0, "rowSizeMultiple", "needs a spacing above 0");
  r.Number("columnSizeMultiple", columnSizeMultiple, 0, kMaxPlace);
  r.Check(columnSizeMultiple > 0, "columnSizeMultiple", "needs a spacing above 0");
  r.Number("defaultSplitCount", defaultSplitCount, 0, 100);
  r.Check(defaultSplitCount >= 0, "defaultSplitCount", "needs 0 or more");
  r.Number("princessMaxCount", princessMaxCount, 0, 10000);
  r.Check(princessMaxCount > 0, "princessMaxCount", "needs a lead above 0");
  r.Number("maxSoldierCount", maxSoldierCount, 1, 1000);
  r.Check(maxSoldierCount >= 1, "maxSoldierCount", "needs at least one soldier");
  r.Number("maxPrincessPos", maxPrincessPos, -kMaxPlace, kMaxPlace);
  r.List<VovOridavudorSplitData>(
      "splitDatas", splitDatas,
      [](TuningReader& item, VovOridavudorSplitData& kind) {
        // A kind must state its count, while a missing colour becomes white and a missing angle
        // keeps its default.
        item.Require("splitCount");
        item.Number("splitCount", kind.splitCount, 1, 100);
        item.Check(kind.splitCount >= 1, "splitCount", "needs at least one soldier");
        std::string colour = "#FFFFFF";
        item.Text("splitColor", colour);
        // Parsing gives no value for malformed text. The check reports that, and the colour is
        // only replaced when there is one to take.
        std::optional<engine::Color> parsed = engine::Color::FromHex(colour);
        item.Check(parsed.has_value(), "splitColor", "needs a colour \"#RRGGBB\"");
        if (parsed) kind.splitColor = *parsed;
        item.Number("splitAngle", kind.splitAngle, -180, 180);
      },
      64);
  // Kind 4 is the comeback gate's.
  r.Check(splitDatas.size() >= 5, "splitDatas", "needs at least five gate kinds");
  // The lambda captures this because the nested keys fill plain members of the tuning, not a
  // separate struct.
  r.Object("walls", [this](TuningReader& walls) {
    walls.Number("x", wallX, 0, kMaxPlace);
    walls.Number("thickness", wallThickness, 0, kMaxPlace);
    walls.Number("length", wallLength, 0, kMaxPlace);
  });
  r.Vector("view", view, 0, kMaxPlace);
  r.Check(view.x > 0 && view.y > 0, "view", "needs a width and a height above 0");
  r.Object("sizes", [this](TuningReader& sizes) {
    sizes.Number("king", kingSize, 0, kMaxPlace);
    sizes.Number("soldierRadius", soldierRadius, 0, kMaxPlace);
    sizes.Number("soldier", soldierSize, 0, kMaxPlace);
    sizes.Vector("gate", gateSize, 0, kMaxPlace);
    sizes.Number("princessRadius", princessRadius, 0, kMaxPlace);
    sizes.Number("princess", princessSize, 0, kMaxPlace);
    sizes.Number("aimLine", aimLineLength, 0, kMaxPlace);
  });
  r.Number("padReach", padReach, 0, kMaxPlace);
  r.List<Computer>(
      "computers", computers,
      [](TuningReader& item, Computer& level) {
        item.Number("wait", level.wait, 0, kMaxSeconds);
        item.Number("aimError", level.aimError, 0, 90);
        // The text starts from the level's present choice, so leaving the key out keeps it. Any
        // word but the two known ones is reported.
        std::string target = level.strongestGate ? "strongest" : "first";
        item.Text("target", target);
        item.Check(target == "first" || target == "strongest", "target", "needs \"first\" or \"strongest\"");
        level.strongestGate = target == "strongest";
      },
      3);
  // Unlike the gate kinds, which may be more than five, the levels must match exactly.
  r.Check(computers.size() == 3, "computers", "needs one row per level: Easy, Medium, Hard");
  // BuildPlayer adds these name and length pairs to the king's skeleton.
  r.NamedNumbers("animations", animations, 0, kMaxSeconds);
}

// Register() without arguments calls this, and the values then stay in the builders until the next
// registration.
VovOridavudorTuning VovOridavudorTuning::Load() {
  return GameModule::Of(GameID::VovOrIdavudor).LoadTuning<VovOridavudorTuning>();
}

}  // namespace Vorn::Main
