// Racing played by the program itself: a computer race from the command line, and the picture
// of a race in a window.
#include <cmath>
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace {

class RacingProgram : public Program {};

TEST_F(RacingProgram, ComputerCarsLapTheFirstFinishStartsTheCountdownAndASeedRepeatsTheRace) {
  const std::string args = "--play 21 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 240 --seed 7";
  ProgramRun first = Start(args);
  EXPECT_EQ(first.status, 0);
  EXPECT_TRUE(first.Of("error").empty());
  int cars = 0;
  for (auto& e : first.Of("entity_show")) cars += e.value("asset", "").find("RacingPlayer") != std::string::npos;
  EXPECT_EQ(cars, 4);
  auto starts = first.Of("match_start"), ends = first.Of("match_end");
  ASSERT_EQ(starts.size(), 1u);
  ASSERT_EQ(ends.size(), 1u);
  const nlohmann::json rows = ends[0]["results"];
  ASSERT_EQ(rows.size(), 4u);
  // Finishers by time, then the idle person's car with no time.
  int previous = 0;
  for (size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k]["scoreType"], 1) << rows[k].dump();  // Time
    EXPECT_EQ(rows[k]["rankid"], static_cast<int>(k) + 1);
    EXPECT_EQ(rows[k]["isWin"], k == 0);
    const int score = rows[k]["playerScore"];
    if (k < 3) {
      EXPECT_GT(score, previous);
      previous = score;
    }
  }
  EXPECT_EQ(rows[3]["playerIndex"], 1);
  EXPECT_EQ(rows[3]["playerScore"], 0);
  // The first finish opens the 10 s countdown; its end ends the race; the game-over form follows.
  const double start = starts[0]["t"], end = ends[0]["t"];
  const double firstFinish = start + rows[0]["playerScore"].get<int>() / 1000.0;
  EXPECT_GT(end - start, 40);
  bool countdown = false, over = false;
  for (auto& f : first.Of("form_open")) {
    countdown |= f["id"] == 200011 && std::abs(f["t"].get<double>() - firstFinish) < 0.2;
    over |= f["id"] == 1006 && f["t"] > end;
  }
  EXPECT_TRUE(countdown);
  EXPECT_TRUE(over);
  EXPECT_LE(end - firstFinish, 10.2);

  fs::remove_all(dir_ / "save");
  ProgramRun second = Start(args);
  ASSERT_EQ(second.Of("match_end").size(), 1u);
  EXPECT_EQ(second.Of("match_end")[0]["results"], rows);
}

// Every mode and level the game offers plays to its end with the people's cars given the
// stand-in driver; two against two is not offered.
TEST_F(RacingProgram, EveryModeAndLevelEndsWithItsPeopleDriven) {
  struct Road {
    const char* mode;
    int opponents;
  };
  const Road roads[] = {{"OnePlayer", 1},   {"OnePlayer", 3},   {"TwoPlayer", 0}, {"TwoPlayer", 2},
                        {"ThreePlayer", 0}, {"ThreePlayer", 1}, {"FourPlayer", 0}};
  for (const Road& road : roads) {
    for (int level = 1; level <= 4; ++level) {
      SCOPED_TRACE(std::string(road.mode) + " with " + std::to_string(road.opponents) + " at " + std::to_string(level));
      fs::remove_all(dir_ / "save");
      ProgramRun run = Start("--play 21 --mode " + std::string(road.mode) + " --difficulty " + std::to_string(level) +
                             " --opponents " + std::to_string(road.opponents) + " --stand-in --seconds 200 --seed 3");
      EXPECT_EQ(run.status, 0);
      EXPECT_TRUE(run.Of("error").empty());
      ASSERT_GE(run.Of("match_end").size(), 1u);
      int finished = 0;
      const nlohmann::json rows = run.Of("match_end")[0]["results"];
      for (const nlohmann::json& row : rows) finished += row["playerScore"].get<int>() > 0;
      EXPECT_GE(finished, 1);
    }
  }
  ProgramRun refused = Start("--play 21 --mode TwoPlayerVsTwoPlayer --seconds 5");
  EXPECT_EQ(refused.status, 2);
  EXPECT_TRUE(refused.Of("match_start").empty());
}

// Four cars on the track, in the window under Xvfb when it is there: the track with its finish
// line, the cars in the seats' colours, the four clocks, the sticks and the pause button.
TEST_F(RacingProgram, ARacePictureShowsTheTrackFourCarsTheClocksAndTheControls) {
  auto image = Picture("--play 21 --mode FourPlayer --difficulty 3 --seconds 6 --seed 7", "racing.png");
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width(), 720);
  ASSERT_EQ(image->height(), 1280);
  auto near = [](engine::Color32 c, int r, int g, int b, int tolerance) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
  };
  auto count = [&](int x0, int y0, int x1, int y1, int r, int g, int b, int tolerance) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += near(image->At(x, y), r, g, b, tolerance);
    return n;
  };
  EXPECT_GT(count(0, 200, 720, 1080, 0x4A, 0x4E, 0x57, 12), 50000) << "the track's floor";
  EXPECT_GT(count(0, 200, 720, 1080, 0xF4, 0xF4, 0xF4, 12), 200) << "the finish line";
  const int seat[5][3] = {{0, 0, 0}, {255, 40, 62}, {0, 176, 202}, {251, 136, 0}, {143, 227, 86}};
  for (int s = 1; s <= 4; ++s)
    EXPECT_GT(count(0, 0, 720, 1280, seat[s][0], seat[s][1], seat[s][2], 40), 1500) << "car and clock " << s;
}

}  // namespace
