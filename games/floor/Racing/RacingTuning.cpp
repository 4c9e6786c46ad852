/*
 * Reads the cars' numbers and the tracks with a permitted range for each value, sorts out tracks
 * that cannot be raced, and supplies two built-in tracks. RacingTuning::Read hands each entry of
 * the track list to RacingTrack::Read, which in turn reads the walls, starts, finish line and
 * waypoint loops. Ranges are checked while reading, whereas missing starts or lines are found
 * later by Usable.
 */
#include "games/floor/Racing/RacingTuning.h"

#include "match/kit/GameModule.h"

namespace Vorn::Main {

namespace {

// Every position of a track lies within this many units of the centre.
constexpr float kReach = 200;
constexpr size_t kMaxWalls = 64;
constexpr size_t kMaxPoints = 256;

// Both keys are required because a box has defaults of its own: without them an incomplete entry
// would stand as a 1 by 1 block in the middle of the track.
void ReadBoxes(TuningReader& r, const char* key, std::vector<RacingTrack::Box>& out) {
  r.List<RacingTrack::Box>(
      key, out,
      [](TuningReader& e, RacingTrack::Box& box) {
        e.Require("center");
        e.Require("size");
        e.Vector("center", box.center, -kReach, kReach);
        // Full sizes, not halves, so the limit is twice the reach: a wall from -200 to 200 is 400
        // long.
        e.Vector("size", box.size, 0.1f, 2 * kReach);
      },
      kMaxWalls);
}

}  // namespace

// Starts and waypoint lines are not required here, so a track can be read without them and is then
// left to Usable.
void RacingTrack::Read(TuningReader& r) {
  r.Text("name", name);
  r.Number("runLaps", runLaps, 1, 20);
  r.Vector("halfSize", halfSize, 2, kReach);
  r.Number("wallThickness", wallThickness, 0.6f, 20);
  ReadBoxes(r, "walls", walls);
  starts.Read(r, "starts");
  r.Object("finishLine", [this](TuningReader& line) {
    line.Vector("position", finishLine.position, -kReach, kReach);
    line.Number("yaw", finishLine.yaw, -360, 360);
    line.Vector("size", finishLine.size, 0.6f, 2 * kReach);
  });
  r.Points("mainLine", mainLine, -kReach, kReach, kMaxPoints);
  r.Points("easyLine", easyLine, -kReach, kReach, kMaxPoints);
}

// Reports only the first fault of a track, in the order starts, main line, easy line. The number
// in a warning is the place in the incoming list: if track 0 is dropped, track 1 becomes index 0
// of the result but keeps its number 1 in any message.
std::vector<RacingTrack> RacingTrack::Usable(const std::vector<RacingTrack>& tracks,
                                             std::vector<std::string>& warnings) {
  std::vector<RacingTrack> usable;
  for (size_t k = 0; k < tracks.size(); ++k) {
    const RacingTrack& track = tracks[k];
    const std::string name = "track " + std::to_string(k) + (track.name.empty() ? "" : " (" + track.name + ")");
    std::string fault;
    if (track.starts.count() == 0)
      fault = "has no start pose";
    else if (track.mainLine.empty())
      fault = "has no main waypoint line";
    else if (track.easyLine.empty())
      fault = "has no easy waypoint line";
    if (!fault.empty()) {
      warnings.push_back(name + " " + fault + "; it is left out.");
      continue;
    }
    usable.push_back(track);
  }
  return usable;
}

void RacingTuning::Read(TuningReader& r) {
  r.Object("car", [this](TuningReader& car) {
    car.Number("maxSpeed", carMaxSpeed, 1, 100);
    car.Number("acceleration", carAcceleration, 0.1f, 100);
    car.Number("rotationSpeed", carRotationSpeed, 0.1f, 100);
    car.Number("halfWidth", carHalfWidth, 0.1f, 10);
    car.Number("halfLength", carHalfLength, 0.1f, 10);
    car.Number("mass", carMass, 0.05f, 1000);
  });
  r.Object("aiMaxSpeed", [this](TuningReader& ai) {
    ai.Number("easy", easyAICarMaxSpeed, 0.5f, 100);
    ai.Number("medium", mediumAICarMaxSpeed, 0.5f, 100);
    ai.Number("hard", hardAICarMaxSpeed, 0.5f, 100);
    ai.Number("extra", extraAICarMaxSpeed, 0.5f, 100);
  });
  r.Number("waypointReach", waypointReach, 0.1f, 10);
  // The limit of 0.5 keeps a computer car at half its level's speed or more. With a spread of 0.06
  // and a level speed of 10, the draw lies between 9.4 and 10.
  r.Number("aiPaceSpread", aiPaceSpread, 0, 0.5f);
  r.Range("standInPace", standInPace, 0.1f, 5);
  r.List<RacingTrack>(
      "tracks", tracks, [](TuningReader& e, RacingTrack& track) { track.Read(e); }, maxTracks);
}

RacingTuning RacingTuning::Load() { return GameModule::Of(GameID::Racing).LoadTuning<RacingTuning>(); }

std::vector<RacingTrack> RacingTuning::DefaultTracks() {
  // Both race anticlockwise seen from above: up the right lane, where the cars start behind the
  // finish line, across the top, down the left lane and back across the bottom.
  RacingTrack ring;
  ring.name = "Ring";
  ring.runLaps = 6;
  ring.halfSize = {20, 36};
  // The island reaches x -8 to 8 and z -24 to 24, leaving a lane 12 wide all round.
  ring.walls = {{{0, 0}, {16, 48}}};
  // All four face +z. The front pair's noses are at z -4.2 with the default car, clear of the
  // finish trigger, which begins at -1.5.
  ring.starts = SeatLayout{0, {{{11, 0, -6}, 0}, {{17, 0, -6}, 0}, {{11, 0, -11}, 0}, {{17, 0, -11}, 0}}};
  // Centred at x 14 and 12 wide, it spans 8 to 20, the whole right lane, so no car can pass beside
  // it.
  ring.finishLine = {{14, 0, 0}, 0, {12, 3}};
  // The loop closes from the last point to the first, along the right lane. Its corner cut from
  // (12, 23) to (7, 28) passes about 2.1 from the island's corner at (8, 24), more than the car's
  // half width of 1.
  ring.mainLine = {{12, 0, 23},   {7, 0, 28},   {-7, 0, 28}, {-12, 0, 23},
                   {-12, 0, -23}, {-7, 0, -28}, {7, 0, -28}, {12, 0, -23}};
  // The same shape two units further out, which is a longer way round with more room at the
  // corners.
  ring.easyLine = {{14, 0, 25},   {9, 0, 30},   {-9, 0, 30}, {-14, 0, 25},
                   {-14, 0, -25}, {-9, 0, -30}, {9, 0, -30}, {14, 0, -25}};

  RacingTrack chicane;
  chicane.name = "Chicane";
  chicane.runLaps = 5;
  chicane.halfSize = {20, 36};
  // A long island, a block on the left wall and one on the island's right side.
  chicane.walls = {{{0, 0}, {12, 52}}, {{-17, 0}, {6, 5}}, {{8.5f, 14}, {5, 5}}};
  chicane.starts = SeatLayout{0, {{{10, 0, -10}, 0}, {{16, 0, -10}, 0}, {{10, 0, -15}, 0}, {{16, 0, -15}, 0}}};
  // The lane here runs from x 6 to 20, so the line is 14 wide around 13. Its trigger begins at z
  // -5.5, ahead of the front cars' noses at -8.2.
  chicane.finishLine = {{13, 0, -4}, 0, {14, 3}};
  // Swings out to x 14.5 beside the block that covers x 6 to 11, then back in. On the left it
  // keeps to x -10, four units from the block that ends at -14.
  chicane.mainLine = {{10, 0, 6},   {14.5f, 0, 11}, {14.5f, 0, 17}, {10, 0, 24}, {6, 0, 30},  {-6, 0, 30},
                      {-10, 0, 26}, {-10, 0, -26},  {-6, 0, -30},   {6, 0, -30}, {10, 0, -26}};
  // Stays at x 14 up the whole right lane, three units clear of the block, so it needs no swerve.
  chicane.easyLine = {{14, 0, 25},   {9, 0, 31},   {-9, 0, 31}, {-11, 0, 27},
                      {-11, 0, -27}, {-9, 0, -31}, {9, 0, -31}, {14, 0, -25}};
  return {ring, chicane};
}

}  // namespace Vorn::Main
