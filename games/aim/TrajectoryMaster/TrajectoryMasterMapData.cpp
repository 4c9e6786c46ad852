/*
 * Turns the JSON text of one map into a list of obstacles and refuses a map that breaks the limits
 * below. Read has TuningReader fill a temporary MapFile, whose own Read checks each field and then
 * the map as a whole. NameOf and AssetPath give the object names and file paths that belong to the
 * same data.
 */
#include "games/aim/TrajectoryMaster/TrajectoryMasterMapData.h"

#include <algorithm>

#include "match/kit/TuningReader.h"

namespace Vorn::Main {

namespace {

// Bounds centres and car points to 20 either side of the origin, and sizes to 40, the full span
// between those bounds.
constexpr float kMaxPlace = 20;
constexpr size_t kMaxObjects = 64;
constexpr size_t kMaxMoves = 16;

struct MapFile {
  TrajectoryMasterMapData map;
  void Read(TuningReader& r) {
    r.Require("objects");
    r.List<TrajectoryMasterObstacle>(
        "objects", map.objects,
        [](TuningReader& o, TrajectoryMasterObstacle& item) {
          std::string kind;
          o.Require("kind");
          o.Text("kind", kind);
          if (kind == "box") {
            item.kind = TrajectoryMasterObstacleKind::Box;
          } else if (kind == "fang") {
            item.kind = TrajectoryMasterObstacleKind::Fang;
          } else if (kind == "car") {
            item.kind = TrajectoryMasterObstacleKind::Car;
          } else if (kind == "wall") {
            item.kind = TrajectoryMasterObstacleKind::Wall;
          } else {
            // An unknown kind is reported here, since the item would otherwise pass as a Box, its
            // default.
            o.Reject("kind", "is not one of box, fang, car, wall");
          }
          o.Require("x");
          o.Require("z");
          o.Number("x", item.centre.x, -kMaxPlace, kMaxPlace);
          o.Number("z", item.centre.y, -kMaxPlace, kMaxPlace);
          o.Number("w", item.size.x, 0.05f, 2 * kMaxPlace);
          o.Number("d", item.size.y, 0.05f, 2 * kMaxPlace);
          o.Number("yaw", item.yaw, -360, 360);
          o.Flag("previewPasses", item.previewPasses);
          // Moves are read for every kind, but BuildMap hands them to cars alone.
          o.List<TrajectoryMasterCarMove>(
              "moves", item.moves,
              [](TuningReader& m, TrajectoryMasterCarMove& move) {
                m.Require("point");
                m.Vector("point", move.point, -kMaxPlace, kMaxPlace);
                // The lower bound matters to TrajectoryMasterCar::Update, which divides by these
                // seconds and subtracts them in a loop: at 0 that loop would never end.
                m.Number("seconds", move.seconds, 0.1f, 60);
              },
              kMaxMoves);
        },
        kMaxObjects);
    // Runs after the list is read, because it looks at the finished objects; an empty list has no
    // wall and fails here too.
    const bool walled = std::any_of(map.objects.begin(), map.objects.end(), [](const TrajectoryMasterObstacle& o) {
      return o.kind == TrajectoryMasterObstacleKind::Wall;
    });
    r.Check(walled, "objects", "needs at least one wall");
  }
};

}  // namespace

const char* TrajectoryMasterMapData::NameOf(TrajectoryMasterObstacleKind kind) {
  switch (kind) {
    case TrajectoryMasterObstacleKind::Fang:
      return "TrajectoryMasterFang";
    case TrajectoryMasterObstacleKind::Car:
      return "TrajectoryMasterCar";
    case TrajectoryMasterObstacleKind::Wall:
      return "TrajectoryMasterWall";
    case TrajectoryMasterObstacleKind::Box:
      break;
  }
  return "TrajectoryMasterBox";
}

bool TrajectoryMasterMapData::Read(const std::string& text, TrajectoryMasterMapData& map, std::string& error) {
  MapFile file;
  // On failure only the local file has been touched, so the caller's map keeps what it held.
  if (!TuningReader::Parse(text, file, &error)) return false;
  map = std::move(file.map);
  return true;
}

std::string TrajectoryMasterMapData::AssetPath(int index) {
  return "Assets/GameMain/VResources/Modules/TrajectoryMaster/Maps/TrajectoryMasterMap" + std::to_string(index) +
         ".json";
}

}  // namespace Vorn::Main
