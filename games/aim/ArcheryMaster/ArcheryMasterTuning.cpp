/*
 * Fills the tuning from a JSON reader, section by section, and checks each value as it goes. A
 * range given with a value is mostly backed by a Check where zero would be unusable, since the
 * ranges themselves start at 0. Load hands the work to the game's module, which runs Read over an
 * object that already holds the defaults.
 */
#include "games/aim/ArcheryMaster/ArcheryMasterTuning.h"
#include "match/kit/GameModule.h"

namespace Vorn::Main {

namespace {

// Both axes must be strictly above 0, so a box with one zero side is refused; a NaN also fails, as
// its comparisons are false.
bool Positive(engine::Vector2 v) { return v.x > 0 && v.y > 0; }

// What a match can play: places and lengths in world units, an archer's parts, a pull, seconds.
constexpr float kMaxPlace = 1000;
constexpr float kMaxSize = 100;
constexpr float kMaxPull = 1000;
constexpr float kMaxSeconds = 60;

// Reads one row of aim chances in percent. The sum is checked after the row is read, because it
// depends on several fields together.
void ReadRow(TuningReader& table, const char* name, ArcheryMasterSingleAIData& row) {
  table.Object(name, [&row](TuningReader& r) {
    r.Number("none", row.none, 0, 100);
    r.Number("head", row.head, 0, 100);
    r.Number("body", row.body, 0, 100);
    r.Number("leg", row.leg, 0, 100);
    r.Check(row.none >= 0 && row.head >= 0 && row.body >= 0 && row.leg >= 0, "none", "needs chances of at least 0");
  });
  // A row such as 60, 5, 20, 15 adds up to exactly 100; the extra 0.0001 keeps fractional chances
  // from failing through float rounding.
  table.Check(row.Sum() <= 100.0001f, name, "needs chances that add up to at most 100");
}

void ReadTable(TuningReader& ai, const char* level, ArcheryMasterAIData& table) {
  ai.Object(level, [&table](TuningReader& t) {
    ReadRow(t, "None", table.None);
    ReadRow(t, "Head", table.Head);
    ReadRow(t, "Body", table.Body);
    ReadRow(t, "Leg", table.Leg);
  });
}

}  // namespace

void ArcheryMasterTuning::Read(TuningReader& r) {
  r.Number("gravity", gravity, 0, kMaxPull);
  // The range above lets 0 through, so this check is what rules out a world without gravity.
  r.Check(gravity > 0, "gravity", "needs a pull above 0");
  r.Object("arrow", [this](TuningReader& a) {
    a.Number("mass", arrowMass, 0, 1000);
    a.Number("gravityScale", arrowGravityScale, 0, 100);
    a.Number("drag", arrowDrag, 0, 100);
    a.Vector("size", arrowSize, 0, kMaxSize);
    a.Check(arrowMass > 0 && arrowGravityScale > 0, "mass", "needs a mass and a gravity scale above 0");
    a.Check(arrowDrag >= 0, "drag", "needs a drag of at least 0");
    a.Check(Positive(arrowSize), "size", "needs a size above 0");
  });

  // The defaults already hold two cameras, so the count check below would pass without the key;
  // Require covers that case. The seat points and ground points are required for the same reason.
  r.Require("cameras");
  r.List<SeatCamera>(
      "cameras", cameras,
      [](TuningReader& item, SeatCamera& camera) {
        item.Vector("viewportOrigin", camera.viewportOrigin, 0, 1);
        item.Vector("viewportSize", camera.viewportSize, 0, 1);
        item.Number("orthographicSize", camera.orthographicSize, 0, kMaxPlace);
        item.Vector("sky", camera.sky, 0, 1);
        // The rectangle is in normalised screen units: origin (0, 0.5) with size (1, 0.5) is the
        // upper half of the screen.
        item.Check(Positive(camera.viewportSize) && camera.viewportOrigin.x >= 0 && camera.viewportOrigin.y >= 0,
                   "viewportSize", "needs a screen rectangle of positive size");
        item.Check(camera.orthographicSize > 0, "orthographicSize", "needs a size above 0");
      },
      2);
  r.Check(cameras.size() == 2, "cameras", "needs one camera per seat (2)");
  r.Require("seatPoints");
  r.Points("seatPoints", seatPoints, -kMaxPlace, kMaxPlace, 2);
  r.Check(seatPoints.size() == 2, "seatPoints", "needs one point per seat (2)");

  r.Object("battlefield", [this](TuningReader& b) {
    b.Number("skyX", skyX, -kMaxPlace, kMaxPlace);
    b.Number("skyY", skyY, -kMaxPlace, kMaxPlace);
    b.Number("skyHeight", skyHeight, 0, kMaxPlace);
    b.Number("lengthiness", lengthiness, 0, kMaxPlace);
    b.Number("groundY", groundY, -kMaxPlace, kMaxPlace);
    b.Require("groundPoints");
    b.Points("groundPoints", groundPoints, -kMaxPlace, kMaxPlace, 64);
    b.Vector("wallSize", wallSize, 0, kMaxPlace);
    b.Check(skyHeight > 0 && lengthiness >= 0, "skyHeight", "needs a sky height above 0 and a length of at least 0");
    // Indices 0 to 5 must exist before the outline is moved to fit the seats; a shorter outline
    // would be indexed past its end.
    b.Check(groundPoints.size() >= 6, "groundPoints", "needs at least 6 points (0 to 5 are moved)");
    b.Check(Positive(wallSize), "wallSize", "needs a size above 0");
  });
  r.Require("battlefield");

  r.Object("archer", [this](TuningReader& a) {
    a.Vector("upperBodyPivot", upperBodyPivot, -kMaxSize, kMaxSize);
    a.Vector("firePoint", firePoint, -kMaxSize, kMaxSize);
    // Degrees, up to one whole turn either way.
    a.Number("dotsAngle", dotsAngle, -360, 360);
    a.Vector("headCentre", headCentre, -kMaxSize, kMaxSize);
    a.Number("headRadius", headRadius, 0, kMaxSize);
    a.Vector("bodyCentre", bodyCentre, -kMaxSize, kMaxSize);
    a.Vector("bodySize", bodySize, 0, kMaxSize);
    a.Vector("legCentre", legCentre, -kMaxSize, kMaxSize);
    a.Vector("legSize", legSize, 0, kMaxSize);
    a.Number("hpBarY", hpBarY, -kMaxSize, kMaxSize);
    a.NamedNumbers("animations", animations, 0, kMaxSeconds);
    a.Check(headRadius > 0 && Positive(bodySize) && Positive(legSize), "headRadius", "needs hit zones above 0");
    // A single zero length fails the whole list, while a list with no entries passes.
    bool lengths = true;
    for (const auto& animation : animations) lengths = lengths && animation.second > 0;
    a.Check(lengths, "animations", "needs lengths above 0");
  });

  r.Object("dots", [this](TuningReader& d) {
    d.Number("count", dotsNum, 0, 100);
    d.Number("spacing", dotSpacing, 0, 10);
    // Zero is allowed here: a count of 0 asks for no dots, and a spacing of 0 puts each dot at the
    // same place.
    d.Check(dotsNum >= 0 && dotSpacing >= 0, "count", "needs a count and a spacing of at least 0");
  });

  r.Object("ai", [this](TuningReader& ai) {
    ReadTable(ai, "Easy", easyAi);
    // The file's name for this level differs from the field's: "Medium" fills normalAi.
    ReadTable(ai, "Medium", normalAi);
    ReadTable(ai, "Hard", hardAi);
    ReadTable(ai, "Extra", extraAi);
  });
}

ArcheryMasterTuning ArcheryMasterTuning::Load() {
  return GameModule::Of(GameID::ArcheryMaster).LoadTuning<ArcheryMasterTuning>();
}

}  // namespace Vorn::Main
