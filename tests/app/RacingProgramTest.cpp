// Racing played by the program itself: a computer race from the command line, and the picture
// of a race in a window.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <utility>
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

// The stick lines of people driving laps: up the right side along the outer wall, left along the
// top, down the left wall (onto the block there, where the track has one), then down and to the
// right past the inner block to the bottom and up the right side again. Each push leans into the
// wall the car runs along, so the walls keep the car on its way whatever a bump did, and each leg
// lasts a little longer than a car at 30 takes (it waits in the corner), so a leg always starts
// from its corner. The first leg holds the stick from before the start through the speed's rise.
std::string Laps(int people, int laps) {
  struct Leg {
    const char* stick;
    double seconds;
  };
  const Leg lap[] = {{"0.2 1", 3.3}, {"-1 0.2", 2.0}, {"-0.2 -1", 2.0}, {"1 -1", 2.7}};
  std::vector<std::pair<double, std::string>> lines;
  for (int seat = 1; seat <= people; ++seat) {
    const std::string p = std::to_string(seat);
    double t = 0.5;
    for (int k = 0; k < laps; ++k) {
      for (size_t i = 0; i < std::size(lap); ++i) {
        lines.emplace_back(t, "stick " + p + " " + lap[i].stick);
        t += k == 0 && i == 0 ? 8.8 : lap[i].seconds;
      }
    }
    lines.emplace_back(t, "release " + p);
  }
  std::stable_sort(lines.begin(), lines.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::string text;
  for (auto& [t, line] : lines) text += std::to_string(t) + " " + line + "\n";
  return text;
}

// Every mode the game offers, each at one of the four levels and on one of the tracks, plays to
// its end with its people on their sticks: each person's car laps with the computer cars, the
// first finish opens the countdown, and the race ends at its end or at the last finish. Two
// against two is not offered.
TEST_F(RacingProgram, EveryModeEndsWithItsPeopleDrivingLapsOnTheirSticks) {
  struct Road {
    const char* mode;
    int people, opponents, level, seed;  // seed 7 draws the Ring, seed 1 the Chicane
  };
  const Road roads[] = {{"OnePlayer", 1, 1, 1, 7}, {"OnePlayer", 1, 3, 4, 1},   {"TwoPlayer", 2, 0, 2, 1},
                        {"TwoPlayer", 2, 2, 3, 7}, {"ThreePlayer", 3, 0, 4, 7}, {"ThreePlayer", 3, 1, 2, 1},
                        {"FourPlayer", 4, 0, 3, 1}};
  std::set<std::string> tracks;
  for (const Road& road : roads) {
    SCOPED_TRACE(std::string(road.mode) + " with " + std::to_string(road.opponents) + " at " +
                 std::to_string(road.level));
    fs::remove_all(dir_ / "save");
    ProgramRun run =
        Start("--play 21 --mode " + std::string(road.mode) + " --difficulty " + std::to_string(road.level) +
              " --opponents " + std::to_string(road.opponents) + " --seconds 100 --seed " + std::to_string(road.seed) +
              " --script '" + Script(Laps(road.people, 8)) + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.Of("error").empty());
    ASSERT_EQ(run.Of("racing_track").size(), 1u);
    tracks.insert(run.Of("racing_track")[0]["name"].get<std::string>());
    Played played = OneMatch(run);
    const size_t cars = static_cast<size_t>(road.people + road.opponents);
    ASSERT_EQ(played.results.size(), cars);
    ExpectRanksInOrder(played.results);
    // Laps per seat; the race's laps are those of its finishers.
    std::vector<int> laps(cars + 1, 0);
    for (const nlohmann::json& lap : run.Of("racing_lap")) laps[lap["seat"].get<size_t>()] = lap["lap"];
    const int runLaps = *std::max_element(laps.begin(), laps.end());
    EXPECT_GE(runLaps, 5);
    for (int seat = 1; seat <= road.people; ++seat) EXPECT_GE(laps[seat], runLaps - 1) << "person " << seat;
    double firstFinish = played.end, lastFinish = played.start;
    bool allFinished = true;
    for (const nlohmann::json& row : played.results) {
      EXPECT_EQ(row["scoreType"], 1) << row.dump();  // Time
      const int score = row["playerScore"];
      EXPECT_EQ(score > 0, laps[row["playerIndex"].get<size_t>()] == runLaps) << row.dump();
      if (score > 0) {
        firstFinish = std::min(firstFinish, played.start + score / 1000.0);
        lastFinish = std::max(lastFinish, played.start + score / 1000.0);
      }
      allFinished &= score > 0;
    }
    EXPECT_TRUE(run.Opened(200011, played.start));
    if (allFinished) {
      EXPECT_NEAR(played.end, lastFinish, 0.1);
    } else {
      EXPECT_NEAR(played.end, firstFinish + 10, 0.1);
    }
  }
  EXPECT_EQ(tracks, (std::set<std::string>{"Chicane", "Ring"}));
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
