#pragma once
// One map of the ricochet field, read from Maps/TrajectoryMasterMap<n>.json of the game's data
// folder: its obstacles, each a box on the ground (centre x, z, size w across, d deep, yaw in
// degrees) of one kind. Bullets bounce off boxes, spikes and cars and end on walls; an obstacle
// with "previewPasses" lies on layer 6, which the aim preview's rays pass. A car drives a loop of
// moves: to each point in turn, taking that move's seconds, then back to its start.
//
//   {"objects": [{"kind": "wall", "x": 0, "z": 6.1, "w": 7.2, "d": 0.2},
//                {"kind": "car", "x": -2, "z": 0, "w": 0.9, "d": 0.5,
//                 "moves": [{"point": [2, 0], "seconds": 2}]}]}
//
// A map is usable when it parses with every number finite and in range, every kind is known and
// it has at least one wall; Read says why one is not.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"

namespace Vorn::Main {

class TuningReader;

enum class TrajectoryMasterObstacleKind { Box, Fang, Car, Wall };

struct TrajectoryMasterCarMove {
  engine::Vector2 point{0, 0};
  float seconds = 1;
};

struct TrajectoryMasterObstacle {
  TrajectoryMasterObstacleKind kind = TrajectoryMasterObstacleKind::Box;
  engine::Vector2 centre{0, 0};  // x, z
  engine::Vector2 size{1, 1};    // across, deep
  float yaw = 0;
  bool previewPasses = false;
  std::vector<TrajectoryMasterCarMove> moves;
};

struct TrajectoryMasterMapData {
  static constexpr int mapCount = 10;
  // The physics layer of obstacles the preview passes.
  static constexpr int previewPassLayer = 6;

  std::vector<TrajectoryMasterObstacle> objects;

  // The name part that tells a bullet what it touched ("TrajectoryMasterBox", ...).
  static const char* NameOf(TrajectoryMasterObstacleKind kind);
  // The map of `text`; false and `error` set when it is not usable.
  static bool Read(const std::string& text, TrajectoryMasterMapData& map, std::string& error);
  // "Assets/GameMain/VResources/Modules/TrajectoryMaster/Maps/TrajectoryMasterMap<index>.json".
  static std::string AssetPath(int index);
};

}  // namespace Vorn::Main
