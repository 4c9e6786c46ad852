// TableSoccer played by the program itself: computer matches from the command line, every mode
// with its people on their real sticks, and the picture of a match in a window.
#include <cmath>
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace {

class TableSoccerProgram : public Program {};

// The rows are ranked by points kept, equal points sharing a rank and only the first rank winning;
// no seat keeps more than it started with.
void ExpectRankedByPoints(const nlohmann::json& rows) {
  ExpectRankedByScoreWithTies(rows);
  for (const nlohmann::json& row : rows) EXPECT_LE(row["playerScore"].get<int>(), 100);
}

TEST_F(TableSoccerProgram, ComputerKeepersConcedeGoalsTheMatchEndsAfterSixtySecondsAndASeedRepeatsIt) {
  const std::string args = "--play 19 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 80 --seed 7";
  ProgramRun first = Start(args);
  EXPECT_EQ(first.status, 0);
  EXPECT_TRUE(first.Of("error").empty());
  // Four paddles and four balls on the table.
  int paddles = 0, balls = 0;
  for (auto& e : first.Of("entity_show")) {
    std::string asset = e.value("asset", "");
    paddles += asset.find("TableSoccerPlayer") != std::string::npos;
    balls += asset.find("TableSoccerBall") != std::string::npos;
  }
  EXPECT_EQ(paddles, 4);
  EXPECT_EQ(balls, 4);
  Played played = OneMatch(first);
  EXPECT_NEAR(played.end - played.start, 60, 0.05);
  ASSERT_EQ(played.results.size(), 4u);
  ExpectRankedByPoints(played.results);
  int conceded = 0;
  for (const nlohmann::json& row : played.results) conceded += 100 - row["playerScore"].get<int>();
  EXPECT_GT(conceded, 10);
  EXPECT_TRUE(first.Opened(1006, played.end));

  fs::remove_all(dir_ / "save");
  ProgramRun second = Start(args);
  EXPECT_EQ(OneMatch(second).results, played.results);
}

TEST_F(TableSoccerProgram, EveryModeEndsAfterSixtySecondsWithItsPeopleOnTheirSticks) {
  struct Road {
    const char* mode;
    int humans, opponents;
  };
  const Road roads[] = {{"OnePlayer", 1, 1},   {"OnePlayer", 1, 3},   {"TwoPlayer", 2, 0}, {"TwoPlayer", 2, 2},
                        {"ThreePlayer", 3, 0}, {"ThreePlayer", 3, 1}, {"FourPlayer", 4, 0}};
  for (const Road& road : roads) {
    SCOPED_TRACE(std::string(road.mode) + " with " + std::to_string(road.opponents));
    // Each person slides the paddle one way along its rail, then the other, letting go between.
    std::string text;
    const char* ways[4][2] = {
        {"0.7 0.7", "-0.7 -0.7"}, {"-0.7 -0.7", "0.7 0.7"}, {"-0.7 0.7", "0.7 -0.7"}, {"0.7 -0.7", "-0.7 0.7"}};
    for (int seat = 1; seat <= road.humans; ++seat) {
      for (int k = 0; k < 30; ++k) {
        double t = 3.5 + 2.0 * k;
        text += std::to_string(t) + " stick " + std::to_string(seat) + " " + ways[seat - 1][k % 2] + "\n";
        text += std::to_string(t + 1.4) + " release " + std::to_string(seat) + "\n";
      }
    }
    fs::remove_all(dir_ / "save");
    ProgramRun run = Start("--play 19 --mode " + std::string(road.mode) + " --difficulty 2 --opponents " +
                           std::to_string(road.opponents) + " --seconds 70 --seed 5 --script '" + Script(text) + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.Of("error").empty()) << run.Of("error")[0].dump();
    Played played = OneMatch(run);
    EXPECT_NEAR(played.end - played.start, 60, 0.05);
    ASSERT_EQ(played.results.size(), static_cast<size_t>(road.humans + road.opponents));
    ExpectRankedByPoints(played.results);
  }
  // Two against two is not offered for this game.
  ProgramRun refused = Start("--play 19 --mode TwoPlayerVsTwoPlayer --seconds 5");
  EXPECT_EQ(refused.status, 2);
  EXPECT_TRUE(refused.Of("match_start").empty());
}

TEST_F(TableSoccerProgram, AMatchPictureShowsTheTableFourPaddlesTheBadgesTheClocksAndTheControls) {
  auto image = Picture("--play 19 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 9 --seed 7", "soccer.png");
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width(), 720);
  ASSERT_EQ(image->height(), 1280);
  auto near = [](engine::Color32 c, int r, int g, int b, int slack) {
    return std::abs(c.r - r) < slack && std::abs(c.g - g) < slack && std::abs(c.b - b) < slack;
  };
  // The felt round the middle, and each seat's colour on its side of the table (goal mouth and
  // paddle) in the quarter of the screen towards its corner.
  int felt = 0;
  for (int y = 540; y < 740; y += 4)
    for (int x = 260; x < 460; x += 4) felt += image->At(x, y).g > image->At(x, y).r + 40;
  EXPECT_GT(felt, 1500);
  const int seats[4][3] = {{255, 40, 62}, {0, 176, 202}, {251, 136, 0}, {143, 227, 86}};
  const int quarter[4][2] = {{1, 0}, {0, 1}, {0, 0}, {1, 1}};  // x, y halves (y from the bottom)
  for (int seat = 1; seat <= 4; ++seat) {
    int coloured = 0;
    const int x0 = quarter[seat - 1][0] * 360, y0 = 280 + quarter[seat - 1][1] * 360;
    for (int y = y0; y < y0 + 360; y += 2)
      for (int x = x0; x < x0 + 360; x += 2) {
        engine::Color32 c = image->At(x, 1279 - y);
        coloured += near(c, seats[seat - 1][0], seats[seat - 1][1], seats[seat - 1][2], 30);
      }
    EXPECT_GT(coloured, 800) << "seat " << seat;
  }
  // The badges beside the goals, in their seats' colours, and the two clocks above and below the
  // table.
  const int badges[4][2] = {{528, 953}, {192, 326}, {192, 953}, {528, 326}};
  for (int seat = 1; seat <= 4; ++seat) {
    engine::Color32 c = image->At(badges[seat - 1][0] - 32, badges[seat - 1][1]);
    EXPECT_TRUE(near(c, seats[seat - 1][0], seats[seat - 1][1], seats[seat - 1][2], 60)) << "badge " << seat;
  }
  for (auto [x, y] : {std::pair{365, 150}, {355, 1280 - 150}}) {
    EXPECT_TRUE(near(image->At(x, y), 44, 49, 65, 12)) << "clock at " << y;
  }
  // The one person's stick in the bottom right corner (red) and the pause button (orange).
  engine::Color32 stick = image->At(589 + 50, 1280 - 131 + 50);  // beside its knob, off its arrows
  EXPECT_TRUE(stick.r > 180 && stick.g < 120 && stick.b < 140)
      << int(stick.r) << "," << int(stick.g) << "," << int(stick.b);
  engine::Color32 pause = image->At(340, 1280 - 65);
  EXPECT_GT(pause.r, 200);
  EXPECT_GT(pause.g, 100);
}

}  // namespace
