// KingdomWars played by the program itself: a computer match from the command line that a seed
// repeats, and every mode ending with its people dragging between city points.
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramFixture.h"

namespace {

class KingdomWarsProgram : public Program {
 protected:
  // The screen point of city `i` of map 1 (the camera shows 100 pixels a unit around the centre
  // of the 720x1280 screen, screen up along +z).
  static std::string PointOf(const nlohmann::json& map, int i, double towards_x = 0, double towards_y = 0,
                             double share = 0) {
    const double x = 360 + 100 * map["cities"][i]["x"].get<double>();
    const double y = 640 + 100 * map["cities"][i]["z"].get<double>();
    return std::to_string(static_cast<int>(x + (towards_x - x) * share)) + " " +
           std::to_string(static_cast<int>(y + (towards_y - y) * share));
  }
  // A person's drag from city `a` to city `b` at `t`: press, half way, over the target, lift.
  static std::string Drag(const nlohmann::json& map, int a, int b, double t) {
    const double bx = 360 + 100 * map["cities"][b]["x"].get<double>();
    const double by = 640 + 100 * map["cities"][b]["z"].get<double>();
    return std::to_string(t) + " press " + PointOf(map, a) + "\n" + std::to_string(t + 0.1) + " drag " +
           PointOf(map, a, bx, by, 0.5) + "\n" + std::to_string(t + 0.2) + " drag " + PointOf(map, b) + "\n" +
           std::to_string(t + 0.3) + " lift\n";
  }
};

// The computers attack and reinforce on their timers, one holds the centre 20 s, the game-over form
// opens after the rows, and the same seed plays the same match.
TEST_F(KingdomWarsProgram, ComputersTakeTheCentreAndASeedRepeatsTheMatch) {
  const std::string args = "--play 11 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 600 --seed 7";
  ProgramRun first = Start(args);
  EXPECT_EQ(first.status, 0);
  EXPECT_TRUE(first.Of("error").empty());
  auto ends = first.Of("match_end");
  ASSERT_EQ(ends.size(), 1u);
  const nlohmann::json results = ends[0]["results"];
  ASSERT_EQ(results.size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(results[k]["rankid"], static_cast<int>(k) + 1);
    EXPECT_EQ(results[k]["isWin"], k == 0);
    if (k > 1) {
      EXPECT_LE(results[k]["playerScore"], results[k - 1]["playerScore"]);
    }
  }
  std::set<int> sides;
  for (const auto& order : first.Of("kingdomwars_order")) sides.insert(order["side"].get<int>());
  EXPECT_EQ(sides, (std::set<int>{2, 3, 4}));
  bool over = false;
  for (auto& f : first.Of("form_open")) over |= f["id"] == 1006 && f["t"] > ends[0]["t"];
  EXPECT_TRUE(over);

  fs::remove_all(dir_ / "save");
  ProgramRun second = Start(args);
  ASSERT_EQ(second.Of("match_end").size(), 1u);
  EXPECT_EQ(second.Of("match_end")[0]["results"], results);
}

// Every mode, Extra too, ends with its people dragging from their capitals (side 1 on to the
// centre); each person's side gives orders.
TEST_F(KingdomWarsProgram, EveryModeEndsWithItsPeopleDraggingBetweenCities) {
  std::ifstream file(std::string(VORN_SOURCE_DATA_DIR) + "/Modules/KingdomWars/Maps/KingdomWarsMap1.json");
  const nlohmann::json map = nlohmann::json::parse(file);
  // Capitals 0-3 are seats 1-4; side 1 walks 0, 7, 11 to the centre 4, the others leave home.
  const int routes[4][3][2] = {
      {{0, 7}, {7, 11}, {11, 4}}, {{1, 10}, {1, 10}, {1, 10}}, {{2, 8}, {2, 8}, {2, 8}}, {{3, 9}, {3, 9}, {3, 9}}};
  struct Road {
    const char* mode;
    int humans, opponents, level;
  };
  const Road roads[] = {{"OnePlayer", 1, 3, 2},
                        {"TwoPlayer", 2, 2, 2},
                        {"ThreePlayer", 3, 1, 2},
                        {"FourPlayer", 4, 0, 2},
                        {"OnePlayer", 1, 1, 4}};
  for (const Road& road : roads) {
    SCOPED_TRACE(std::string(road.mode) + " level " + std::to_string(road.level));
    std::string text;
    for (double t = 4; t < 590;) {
      for (int seat = 1; seat <= road.humans; ++seat) {
        for (const auto& leg : routes[seat - 1]) {
          text += Drag(map, leg[0], leg[1], t);
          t += 0.5;
        }
      }
    }
    fs::remove_all(dir_ / "save");
    ProgramRun run = Start("--play 11 --mode " + std::string(road.mode) + " --difficulty " +
                           std::to_string(road.level) + " --opponents " + std::to_string(road.opponents) +
                           " --seconds 600 --seed 5 --script '" + Script(text) + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.Of("error").empty());
    ASSERT_EQ(run.Of("match_end").size(), 1u);
    EXPECT_EQ(run.Of("match_end")[0]["results"].size(), static_cast<size_t>(road.humans + road.opponents));
    std::set<int> ordered;
    for (const auto& order : run.Of("kingdomwars_order")) ordered.insert(order["side"].get<int>());
    for (int seat = 1; seat <= road.humans; ++seat) EXPECT_TRUE(ordered.count(seat)) << "seat " << seat;
  }
}

}  // namespace
