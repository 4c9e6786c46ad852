/*
 * Turns the JSON text of one map into a KingdomWarsMapData, or refuses it with a reason. MapFile
 * is the object that TuningReader::Parse fills: its Read takes the fields with their own limits
 * first, then CheckLinks and CheckKinds test the rules that span several entries. The caller's map
 * is assigned only once the whole parse has succeeded, so a refused text leaves it as it was.
 */
#include "games/aim/KingdomWars/KingdomWarsMapData.h"

#include <algorithm>

#include "games/aim/KingdomWars/KingdomWarsCityType.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

namespace {

constexpr float kMaxPlace = 20;
constexpr size_t kMaxCities = 48;
constexpr size_t kMaxLinks = 12;
constexpr size_t kMaxPrisms = 32;
constexpr size_t kMaxCorners = 16;

struct MapFile {
  KingdomWarsMapData map;

  void Read(TuningReader& r) {
    r.Require("cities");
    r.Require("capitals");
    r.Require("towers");
    r.List<KingdomWarsMapCity>(
        "cities", map.cities,
        [](TuningReader& c, KingdomWarsMapCity& city) {
          std::string kind;
          c.Require("kind");
          c.Text("kind", kind);
          if (kind == "capital") {
            city.type = KingdomWarsCityType::PlayerCity;
          } else if (kind == "city") {
            city.type = KingdomWarsCityType::NomalCity;
          } else if (kind == "centre") {
            city.type = KingdomWarsCityType::CenterCity;
          } else {
            c.Reject("kind", "is not one of capital, city, centre");
          }
          c.Require("x");
          c.Require("z");
          c.Number("x", city.point.x, -kMaxPlace, kMaxPlace);
          // The ground has two axes, x and z, and the z value is kept in point.y.
          c.Number("z", city.point.y, -kMaxPlace, kMaxPlace);
          c.Number("step", city.step, 0, 100);
          c.Number("garrison", city.garrison, 0, 100);
          c.Numbers("links", city.links, 0, kMaxLinks, 0, static_cast<int>(kMaxCities) - 1);
        },
        kMaxCities);
    r.Numbers("capitals", map.capitals, 1, KingdomWarsMapData::maxSides, 0, static_cast<int>(kMaxCities) - 1);
    r.Points("towers", map.towers, -kMaxPlace, kMaxPlace, KingdomWarsMapData::maxSides);
    r.List<KingdomWarsMapPrism>(
        "prisms", map.prisms,
        [](TuningReader& p, KingdomWarsMapPrism& prism) {
          p.Require("corners");
          p.Points("corners", prism.corners, -kMaxPlace, kMaxPlace, kMaxCorners);
          // KingdomWarsMesh::CreateMesh builds nothing below three corners, so such a prism is
          // refused here with a reason instead.
          p.Check(prism.corners.size() >= 3, "corners", "needs at least 3 corners");
          p.Number("height", prism.height, 0.01f, 5);
          p.Number("shade", prism.shade, 0, 3);
        },
        kMaxPrisms);
    // The checks below use the parsed numbers as indices, so they run only when all of them were
    // read within their limits.
    if (!r.ok()) return;
    CheckLinks(r);
    CheckKinds(r);
  }

  // Read limits a link to 0..47 whatever the number of cities, so the upper end is tested here:
  // with 5 cities, a link to 7 gets past Read and is refused in this loop.
  void CheckLinks(TuningReader& r) {
    const int n = static_cast<int>(map.cities.size());
    for (int i = 0; i < n; ++i) {
      for (int to : map.cities[static_cast<size_t>(i)].links) {
        if (to >= n) return r.Reject("cities", "city " + std::to_string(i) + " links to a city that is not there");
        if (to == i) return r.Reject("cities", "city " + std::to_string(i) + " links to itself");
        const std::vector<int>& back = map.cities[static_cast<size_t>(to)].links;
        if (std::find(back.begin(), back.end(), i) == back.end())
          return r.Reject(
              "cities", "the link from city " + std::to_string(i) + " to " + std::to_string(to) + " has no link back");
      }
    }
  }

  // Finds the centre, which the text doesn't name by index, and tests the capitals and towers. It
  // still runs after CheckLinks has refused something, which does no harm because it doesn't read
  // the links.
  void CheckKinds(TuningReader& r) {
    const int n = static_cast<int>(map.cities.size());
    for (int i = 0; i < n; ++i) {
      if (map.cities[static_cast<size_t>(i)].type != KingdomWarsCityType::CenterCity) continue;
      // centre starts at -1, so a value of 0 or more means an earlier city has already claimed it.
      if (map.centre >= 0) return r.Reject("cities", "has more than one centre");
      map.centre = i;
    }
    r.Check(map.centre >= 0, "cities", "has no centre");
    for (size_t k = 0; k < map.capitals.size(); ++k) {
      const int c = map.capitals[k];
      if (c >= n || map.cities[static_cast<size_t>(c)].type != KingdomWarsCityType::PlayerCity)
        return r.Reject("capitals", "entry " + std::to_string(k) + " is not a city of kind capital");
      // With capitals 0, 1, 0 the first entry already counts two matches and the map is refused,
      // so two seats can't share a city.
      if (std::count(map.capitals.begin(), map.capitals.end(), c) > 1)
        return r.Reject("capitals", "names city " + std::to_string(c) + " twice");
    }
    r.Check(map.towers.size() == map.capitals.size(), "towers", "needs one tower for each capital");
  }
};

}  // namespace

bool KingdomWarsMapData::Read(const std::string& text, KingdomWarsMapData& map, std::string& error) {
  MapFile file;
  if (!TuningReader::Parse(text, file, &error)) return false;
  map = std::move(file.map);
  return true;
}

std::string KingdomWarsMapData::AssetPath(int index) {
  return "Assets/GameMain/VResources/Modules/KingdomWars/Maps/KingdomWarsMap" + std::to_string(index) + ".json";
}

}  // namespace Vorn::Main
