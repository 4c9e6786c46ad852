#pragma once
// The game's tuning (data/Modules/Racing/RacingTuning.json): the cars' speeds, turn rate and body,
// and the tracks. A track is a rectangle of floor inside four outer walls, with walls of its own
// inside (an island, blocks), its number of laps, the cars' start poses behind its finish line,
// the finish line (a trigger whose forward is the racing way) and two waypoint loops for the
// computer cars: the main line and the easy one. A malformed file is logged and the defaults are
// used; a track that cannot be raced (no start pose or an empty line) is dropped when the
// templates are built (RacingTrack::Usable).
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "match/kit/SeatLayout.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

struct RacingTrack {
  struct Box {
    engine::Vector2 center{0, 0};  // world x, z
    engine::Vector2 size{1, 1};
  };
  struct Line {
    engine::Vector3 position{0, 0, 0};
    float yaw = 0;                // degrees: 0 races towards +z
    engine::Vector2 size{10, 3};  // across the track, and its depth along the racing way
  };

  std::string name;
  int runLaps = 5;
  // The floor inside the outer walls: from -halfSize to +halfSize.
  engine::Vector2 halfSize{20, 36};
  float wallThickness = 2;
  std::vector<Box> walls;
  SeatLayout starts{0, {}};
  Line finishLine;
  std::vector<engine::Vector3> mainLine;
  std::vector<engine::Vector3> easyLine;

  void Read(TuningReader& r);
  // The tracks a race can use, in order; a dropped one is named in `warnings`.
  static std::vector<RacingTrack> Usable(const std::vector<RacingTrack>& tracks, std::vector<std::string>& warnings);
  // The field the camera keeps in view: the floor and its outer walls.
  engine::Vector2 FieldHalfSize() const { return {halfSize.x + wallThickness, halfSize.y + wallThickness}; }
};

struct RacingTuning {
  static constexpr size_t maxTracks = 16;

  // Top speed of a human car, acceleration (per second) and turn rate of every car.
  float carMaxSpeed = 30;
  float carAcceleration = 3;
  float carRotationSpeed = 10;
  // Top speed of a computer car: Easy, Medium, Hard, Extra.
  float easyAICarMaxSpeed = 5;
  float mediumAICarMaxSpeed = 10;
  float hardAICarMaxSpeed = 20;
  float extraAICarMaxSpeed = 20;
  // The car: half its width and length; its body's mass.
  float carHalfWidth = 1;
  float carHalfLength = 1.8f;
  float carMass = 1;
  // Each computer car's top speed in a race is its level's times a share drawn from
  // [1 - aiPaceSpread, 1], so cars of one level do not finish in their start order.
  float aiPaceSpread = 0.06f;
  // A stand-in on a person's car drives its level's line at its level's top speed times a share
  // drawn from this range each race (a person's pace varies from race to race), at most the
  // person's car's own top speed.
  engine::Vector2 standInPace{0.8f, 2.4f};
  // A computer car has reached its waypoint this close (or once past it).
  float waypointReach = 0.5f;
  std::vector<RacingTrack> tracks = DefaultTracks();

  void Read(TuningReader& r);
  bool Parse(const std::string& text, std::string* error = nullptr) { return TuningReader::Parse(text, *this, error); }
  static RacingTuning Load();
  static std::vector<RacingTrack> DefaultTracks();
};

}  // namespace Vorn::Main
