#pragma once
// One KingdomWars map, read from Maps/KingdomWarsMap<n>.json of the game's data folder: its cities
// (kind, place on the ground, cost of entering it on a path, garrison at the start, two-way links
// by index), the capitals
// of seats 1-4 in seat order, one tower point per capital, and the prisms under the cities
// (polygons of at least three corners on the ground, a height and a shade).
//
//   {"cities": [{"kind": "capital", "x": -2, "z": -4.5, "step": 1, "links": [2]}, ...],
//    "capitals": [0, 1, 3, 4],
//    "towers": [{"point": [-2.6, -5.1]}, ...],
//    "prisms": [{"corners": [{"point": [-3, -5]}, {"point": [3, -5]}, {"point": [0, 0]}], "height": 0.2, "shade": 1}]}
//
// A map is usable when it parses with every number finite and in range, every kind is known, every
// link names another city and is answered by that city's link back, exactly one city is the
// centre, there are one to four capitals (each a city of kind capital) and a tower for each; Read
// says why one is not.
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"

namespace Vorn::Main {

enum class KingdomWarsCityType;

struct KingdomWarsMapCity {
  KingdomWarsCityType type{};
  engine::Vector2 point{0, 0};  // x, z
  int step = 1;
  int garrison = 10;  // soldiers at the start of a match
  std::vector<int> links;
};

struct KingdomWarsMapPrism {
  std::vector<engine::Vector2> corners;  // x, z on the ground, in order
  float height = 0.2f;
  int shade = 0;
};

struct KingdomWarsMapData {
  static constexpr int mapCount = 3;
  static constexpr int maxSides = 4;

  std::vector<KingdomWarsMapCity> cities;
  std::vector<int> capitals;  // city indices, seat order
  std::vector<engine::Vector2> towers;
  std::vector<KingdomWarsMapPrism> prisms;
  int centre = -1;

  // The map of `text`; false and `error` set when it is not usable.
  static bool Read(const std::string& text, KingdomWarsMapData& map, std::string& error);
  // "Assets/GameMain/VResources/Modules/KingdomWars/Maps/KingdomWarsMap<index>.json".
  static std::string AssetPath(int index);
};

}  // namespace Vorn::Main
