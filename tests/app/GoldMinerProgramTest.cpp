// GoldMiner played by the program itself: a computer match from the command line, every mode with
// its people tapping their buttons, and the match in a window under Xvfb.
#include <set>
#include <string>

#include "ProgramFixture.h"

namespace {

class GoldMinerProgram : public Program {};

// The computers shoot on their pauses and aim every n-th shot, hooks land items, the timer ends
// the match 60 s after its start, the game-over form opens; a seed repeats it all.
TEST_F(GoldMinerProgram, ComputerMinersShootAimAndLandUntilTheTimerEndsAndASeedRepeatsIt) {
  const std::string args = "--play 14 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 70 --seed 7";
  ProgramRun first = Start(args);
  EXPECT_EQ(first.status, 0);
  EXPECT_TRUE(first.Of("error").empty());
  const Played played = OneMatch(first);
  const nlohmann::json& rows = played.results;
  EXPECT_NEAR(played.length(), 60, 0.05);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_GT(rows[0]["playerScore"], 0);
  std::set<int> shot, aimed, landed;
  for (const auto& e : first.Of("goldminer_shot")) shot.insert(e["seat"].get<int>());
  for (const auto& e : first.Of("goldminer_aim")) aimed.insert(e["seat"].get<int>());
  for (const auto& e : first.Of("goldminer_land")) landed.insert(e["seat"].get<int>());
  EXPECT_EQ(shot, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(aimed, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(landed, (std::set<int>{2, 3, 4}));
  EXPECT_TRUE(first.Opened(1006, played.end));

  fs::remove_all(dir_ / "save");
  ProgramRun second = Start(args);
  EXPECT_EQ(OneMatch(second).results, rows);
  EXPECT_EQ(second.Of("goldminer_land").size(), first.Of("goldminer_land").size());
}

// Every mode ends after its 60 s with its people tapping their own buttons; each person's hook
// goes out.
TEST_F(GoldMinerProgram, EveryModeEndsWithItsPeopleTappingTheirButtons) {
  struct Road {
    const char* mode;
    int humans, opponents;
  };
  const Road roads[] = {{"OnePlayer", 1, 3},   {"TwoPlayer", 2, 0},  {"TwoPlayer", 2, 2},
                        {"ThreePlayer", 3, 1}, {"FourPlayer", 4, 0}, {"TwoPlayerVsTwoPlayer", 4, 0}};
  for (const Road& road : roads) {
    SCOPED_TRACE(std::string(road.mode) + " with " + std::to_string(road.opponents));
    std::string text;
    for (int seat = 1; seat <= road.humans; ++seat) {
      for (int k = 0; k < 40; ++k)
        text += std::to_string(4 + 1.5 * k + 0.2 * seat) + " touch " + std::to_string(seat) + "\n";
    }
    fs::remove_all(dir_ / "save");
    ProgramRun run = Start("--play 14 --mode " + std::string(road.mode) + " --difficulty 2 --opponents " +
                           std::to_string(road.opponents) + " --seconds 70 --seed 5 --script '" + Script(text) + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.Of("error").empty());
    const Played played = OneMatch(run);
    EXPECT_NEAR(played.length(), 60, 0.05);
    EXPECT_EQ(played.results.size(), static_cast<size_t>(road.humans + road.opponents));
    std::set<int> shot;
    for (const auto& e : run.Of("goldminer_shot")) shot.insert(e["seat"].get<int>());
    for (int seat = 1; seat <= road.humans; ++seat) EXPECT_TRUE(shot.count(seat)) << "seat " << seat;
  }
}

// In a window: the field with its items (gold, gems), four miners in their seats' colours, the
// badges, the timers and the pause button.
TEST_F(GoldMinerProgram, InAWindowThePictureShowsTheFieldMinersBadgesAndTimers) {
  auto image = Picture("--play 14 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 12 --seed 7", "gm.png");
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width(), 720);
  ASSERT_EQ(image->height(), 1280);
  auto near = [](engine::Color32 c, int r, int g, int b, int slack) {
    return std::abs(c.r - r) < slack && std::abs(c.g - g) < slack && std::abs(c.b - b) < slack;
  };
  int ground = 0, gold = 0;
  for (int y = 300; y < 980; y += 2) {
    for (int x = 120; x < 600; x += 2) {
      const engine::Color32 c = image->At(x, y);
      ground += near(c, 138, 106, 69, 20);
      gold += c.r > 220 && c.g > 170 && c.b < 90;
    }
  }
  EXPECT_GT(ground, 20000) << "the field";
  EXPECT_GT(gold, 200) << "gold on the field";
  // The miners' tiles in the corners, the badges, the dark timer panels, the pause button.
  const int seats[4][3] = {{255, 40, 62}, {0, 176, 202}, {251, 136, 0}, {143, 227, 86}};
  int miners[4] = {0, 0, 0, 0};
  const int corners[4][2] = {{610, 1070}, {105, 208}, {105, 1070}, {610, 208}};
  for (int s = 0; s < 4; ++s)
    for (int dy = -40; dy <= 40; dy += 2)
      for (int dx = -40; dx <= 40; dx += 2)
        miners[s] += near(image->At(corners[s][0] + dx, corners[s][1] + dy), seats[s][0], seats[s][1], seats[s][2], 30);
  for (int s = 0; s < 4; ++s) EXPECT_GT(miners[s], 40) << "miner " << s + 1;
  const int badges[4][2] = {{515, 963}, {205, 316}, {345, 963}, {375, 316}};  // beside the numbers
  for (int s = 0; s < 4; ++s)
    EXPECT_TRUE(near(image->At(badges[s][0], badges[s][1]), seats[s][0], seats[s][1], seats[s][2], 60))
        << "badge " << s + 1;
  for (auto [x, y] : {std::pair{60, 640}, std::pair{660, 640}})
    EXPECT_LT(std::max({image->At(x, y).r, image->At(x, y).g}), 80) << "timer at " << x;
  EXPECT_GT(image->At(360, 1210).r, 200) << "pause button";
}

}  // namespace
