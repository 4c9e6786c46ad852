// MenoryCards played by the program itself: a seeded match whose person taps the card places in
// turn, and every mode played to its end with the people's taps on the cards' screen points.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace {

class MenoryCardsProgram : public Program {
 protected:
  // The cards' screen points, as the match traces them at its start.
  std::vector<std::pair<int, int>> Places(const std::string& args) {
    ProgramRun run = Start(args + " --seconds 4");
    std::vector<std::pair<int, int>> points;
    for (const auto& line : run.Of("menorycards_places"))
      for (const auto& p : line["points"]) points.emplace_back(p[0].get<int>(), p[1].get<int>());
    fs::remove_all(dir_ / "save");
    return points;
  }
  // A tap every half second from `from` seconds: on the places in turn (`sweep`), or on a fixed
  // scattered order, which never pairs the same two places turn after turn.
  std::string Script(const std::vector<std::pair<int, int>>& points, int taps, bool sweep, double from = 3.5) {
    std::string path = (dir_ / "script.txt").string();
    std::ofstream out(path);
    uint32_t h = 12345;
    for (int i = 0; i < taps; ++i) {
      h = h * 1103515245u + 12345u;
      const size_t k = sweep ? static_cast<size_t>(i) % points.size() : (h >> 16) % points.size();
      const auto& [x, y] = points[k];
      out << from + 0.5 * i << " tap " << x << " " << y << "\n";
    }
    return path;
  }
};

TEST_F(MenoryCardsProgram, ThePersonsTapsAndTheComputersMemoryEmptyTheTableAndASeedRepeatsTheMatch) {
  const std::string args = "--play 6 --mode OnePlayer --difficulty 3 --opponents 3 --seed 7";
  std::vector<std::pair<int, int>> points = Places(args);
  ASSERT_EQ(points.size(), 30u);
  const std::string script = Script(points, 1200, true);
  auto [first, second] = StartTwice(args + " --seconds 600 --script " + script);
  EXPECT_EQ(first.status, 0);
  auto ends = first.Of("match_end");
  ASSERT_FALSE(ends.empty());
  int pairs = 0;
  for (const auto& row : ends[0]["results"]) pairs += row["playerScore"].get<int>();
  EXPECT_EQ(pairs, 15);
  EXPECT_TRUE(first.Opened(1006, ends[0]["t"].get<double>()));
  ASSERT_FALSE(second.Of("match_end").empty());
  EXPECT_EQ(second.Of("match_end")[0]["results"], ends[0]["results"]);
}

TEST_F(MenoryCardsProgram, EveryModeEndsWithItsPeopleTappingCards) {
  struct Road {
    const char* mode;
    int seats, opponents;
  };
  for (const Road& road :
       {Road{"OnePlayer", 2, 1}, Road{"OnePlayer", 4, 3}, Road{"TwoPlayer", 2, 0}, Road{"TwoPlayer", 4, 2},
        Road{"ThreePlayer", 3, 0}, Road{"ThreePlayer", 4, 1}, Road{"FourPlayer", 4, 0}}) {
    SCOPED_TRACE(std::string(road.mode) + " +" + std::to_string(road.opponents));
    const std::string args = std::string("--play 6 --mode ") + road.mode + " --difficulty 2 --opponents " +
                             std::to_string(road.opponents) + " --seed 3";
    std::vector<std::pair<int, int>> points = Places(args);
    ASSERT_FALSE(points.empty());
    ProgramRun run = Start(args + " --seconds 1800 --script " + Script(points, 3600, false));
    auto ends = run.Of("match_end");
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends[0]["results"].size(), static_cast<size_t>(road.seats));
  }
}

// The table in a window (or headless without Xvfb) just after seat 1 turned two cards up: the
// face-down grid, the two faces, the table in seat 1's colour, the four badges and the pause button.
TEST_F(MenoryCardsProgram, ThePictureShowsTheGridTwoCardsUpTheTableInTheSeatsColourTheBadgesAndPause) {
  const std::string args = "--play 6 --mode OnePlayer --difficulty 3 --opponents 3 --seed 7";
  std::vector<std::pair<int, int>> points = Places(args);
  ASSERT_EQ(points.size(), 30u);
  // Places 0 and 1, tapped well after the start: a window starts in real time, and a slow build
  // reaches the match later in game time than the headless run does. Seat 1's turn waits.
  const std::string script = Script(points, 2, true, 10.0);
  auto picture = Picture(args + " --seconds 11.2 --script " + script, "table.png");
  ASSERT_TRUE(picture);
  auto near = [](engine::Color32 c, int r, int g, int b) {
    return std::abs(c.r - r) < 30 && std::abs(c.g - g) < 30 && std::abs(c.b - b) < 30;
  };
  auto at = [&](int x, int y) { return picture->AtScreen(x, y); };
  // The two turned cards show their faces' light ground; the others their dark backs.
  for (int k = 0; k < 2; ++k) EXPECT_TRUE(near(at(points[k].first - 40, points[k].second - 30), 255, 248, 231)) << k;
  int backs = 0;
  for (size_t k = 2; k < points.size(); ++k)
    backs += near(at(points[k].first - 40, points[k].second - 30), 59, 74, 122);
  EXPECT_EQ(backs, 28);
  // Between two cards of the middle rows: the table, in seat 1's colour.
  EXPECT_TRUE(near(at((points[12].first + points[13].first) / 2, points[12].second), 217, 107, 88));
  // The badges in the clockwise corners, in the seats' colours; the pause button on the left edge.
  const int badges[4][2] = {{615, 238}, {105, 238}, {105, 1042}, {615, 1042}};
  const int colours[4][3] = {{255, 40, 62}, {0, 176, 202}, {251, 136, 0}, {143, 227, 86}};
  for (int s = 0; s < 4; ++s) {
    engine::Color32 c = at(badges[s][0] - 30, badges[s][1] - 25);
    EXPECT_TRUE(std::abs(c.r - colours[s][0]) < 60 && std::abs(c.g - colours[s][1]) < 60 &&
                std::abs(c.b - colours[s][2]) < 60)
        << "badge " << s + 1 << ": " << int(c.r) << " " << int(c.g) << " " << int(c.b);
  }
  engine::Color32 pause = at(50, 640);
  EXPECT_TRUE(pause.r > 200 && pause.g > 100 && pause.b < 80)
      << int(pause.r) << " " << int(pause.g) << " " << int(pause.b);
}

}  // namespace
