// TrajectoryMaster played by the program itself: a computer match from the command line that a
// seed repeats, and every mode ending with its people aiming and firing through their pads.
#include <set>
#include <string>

#include "ProgramFixture.h"

namespace {

class TrajectoryMasterProgram : public Program {};

// The computers aim and fire on their pauses, bullets bounce and knock shooters out, the rows rank
// by survival, the game-over form opens, and the same seed plays the same match.
TEST_F(TrajectoryMasterProgram, ComputersShootItOutAndASeedRepeatsTheMatch) {
  const std::string args = "--play 10 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 300 --seed 7";
  ProgramRun first = Start(args);
  EXPECT_EQ(first.status, 0);
  EXPECT_TRUE(first.Of("error").empty());
  auto ends = first.Of("match_end");
  ASSERT_EQ(ends.size(), 1u);
  const nlohmann::json results = ends[0]["results"];
  ASSERT_EQ(results.size(), 4u);
  ExpectRanksInOrder(results);
  for (size_t k = 0; k < 4; ++k) {
    if (k > 0) {
      EXPECT_LT(results[k]["playerScore"], results[k - 1]["playerScore"]);
    }
  }
  std::set<int> shooters;
  for (const auto& shot : first.Of("trajectorymaster_shot")) shooters.insert(shot["seat"].get<int>());
  EXPECT_EQ(shooters, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(first.Of("trajectorymaster_death").size(), 3u);
  EXPECT_TRUE(first.Opened(1006, ends[0]["t"].get<double>()));

  fs::remove_all(dir_ / "save");
  ProgramRun second = Start(args);
  ASSERT_EQ(second.Of("match_end").size(), 1u);
  EXPECT_EQ(second.Of("match_end")[0]["results"], results);
}

// Every mode ends with its people pulling their pads and letting go; each person's seat fires.
TEST_F(TrajectoryMasterProgram, EveryModeEndsWithItsPeopleAimingAndFiring) {
  struct Road {
    const char* mode;
    int humans, opponents;
  };
  const Road roads[] = {{"OnePlayer", 1, 3},
                        {"TwoPlayer", 2, 2},
                        {"ThreePlayer", 3, 1},
                        {"FourPlayer", 4, 0},
                        {"TwoPlayerVsTwoPlayer", 4, 0}};
  for (const Road& road : roads) {
    SCOPED_TRACE(road.mode);
    std::string text;
    for (int k = 0; k < 120; ++k) {
      for (int seat = 1; seat <= road.humans; ++seat) {
        const double t = 4 + 1.5 * k + 0.3 * seat;
        const double x = (k % 5 - 2) * 0.3;
        const double y = seat == 2 || seat == 4 ? -1 : 1;
        text += std::to_string(t) + " stick " + std::to_string(seat) + " " + std::to_string(x) + " " +
                std::to_string(y) + "\n";
        text += std::to_string(t + 0.6) + " release " + std::to_string(seat) + "\n";
      }
    }
    fs::remove_all(dir_ / "save");
    ProgramRun run = Start("--play 10 --mode " + std::string(road.mode) + " --difficulty 2 --opponents " +
                           std::to_string(road.opponents) + " --seconds 300 --seed 5 --script '" + Script(text) + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.Of("error").empty());
    ASSERT_EQ(run.Of("match_end").size(), 1u);
    EXPECT_EQ(run.Of("match_end")[0]["results"].size(), static_cast<size_t>(road.humans + road.opponents));
    std::set<int> fired;
    for (const auto& shot : run.Of("trajectorymaster_shot")) fired.insert(shot["seat"].get<int>());
    for (int seat = 1; seat <= road.humans; ++seat) EXPECT_TRUE(fired.count(seat)) << "seat " << seat;
  }
}

}  // namespace
