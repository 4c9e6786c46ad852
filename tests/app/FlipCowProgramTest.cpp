// FlipCow played by the program itself: a computer match from the command line, every mode with
// its people tapping their buttons, and the match in a landscape window under Xvfb, where the X
// server's pointer presses seat 1's button and the picture shows the field.
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace {

class FlipCowProgram : public Program {};

// The computer cows look on their pauses, tap or skip by their zones, score, pass the hat; the
// match ends 120 s after its start, the game-over form opens, and a seed repeats it all.
TEST_F(FlipCowProgram, ComputerCowsTapScoreAndPassTheHatUntilTheCountEndsAndASeedRepeatsIt) {
  const std::string args = "--play 4 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 130 --seed 7";
  ProgramRun first = Start(args);
  EXPECT_EQ(first.status, 0);
  EXPECT_TRUE(first.Of("error").empty());
  Played played = OneMatch(first);
  EXPECT_NEAR(played.end - played.start, 120, 0.05);
  ASSERT_EQ(played.results.size(), 4u);
  ExpectRanksInOrder(played.results);
  for (size_t k = 0; k < 4; ++k) {
    if (played.results[k]["playerIndex"] == 1) {
      EXPECT_EQ(played.results[k]["playerScore"], 0);  // idle
    }
  }
  EXPECT_GT(played.results[0]["playerScore"], 0);
  std::set<int> tapped, skipped;
  for (const auto& look : first.Of("flipcow_look")) (look["tap"] ? tapped : skipped).insert(look["seat"].get<int>());
  EXPECT_EQ(tapped, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(skipped, (std::set<int>{2, 3, 4}));
  EXPECT_FALSE(first.Of("flipcow_score").empty());
  EXPECT_GE(first.Of("flipcow_hat").size(), 2u);  // handed out, then passed
  EXPECT_TRUE(first.Opened(1006, played.end));

  fs::remove_all(dir_ / "save");
  ProgramRun second = Start(args);
  EXPECT_EQ(OneMatch(second).results, played.results);
  EXPECT_EQ(second.Of("flipcow_score").size(), first.Of("flipcow_score").size());
}

// Every mode the game offers ends after its 120 s with its people tapping their own buttons; each
// tapping person's cow is kicked.
TEST_F(FlipCowProgram, EveryModeEndsWithItsPeopleTappingTheirButtons) {
  struct Road {
    const char* mode;
    int humans, opponents;
  };
  const Road roads[] = {{"OnePlayer", 1, 1},   {"OnePlayer", 1, 3},  {"TwoPlayer", 2, 0},           {"TwoPlayer", 2, 2},
                        {"ThreePlayer", 3, 1}, {"FourPlayer", 4, 0}, {"TwoPlayerVsTwoPlayer", 4, 0}};
  for (const Road& road : roads) {
    SCOPED_TRACE(std::string(road.mode) + " with " + std::to_string(road.opponents));
    std::string text;
    for (int seat = 1; seat <= road.humans; ++seat) {
      for (int k = 0; k < 100; ++k)
        text += std::to_string(4 + 1.1 * k + 0.2 * seat) + " touch " + std::to_string(seat) + "\n";
    }
    fs::remove_all(dir_ / "save");
    ProgramRun run = Start("--play 4 --mode " + std::string(road.mode) + " --difficulty 2 --opponents " +
                           std::to_string(road.opponents) + " --seconds 130 --seed 5 --script '" + Script(text) + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.Of("error").empty()) << run.Of("error")[0].dump();
    Played played = OneMatch(run);
    EXPECT_NEAR(played.end - played.start, 120, 0.05);
    ASSERT_EQ(played.results.size(), static_cast<size_t>(road.humans + road.opponents));
    std::set<int> kicked;
    for (const auto& kick : run.Of("flipcow_kick")) kicked.insert(kick["seat"].get<int>());
    for (int seat = 1; seat <= road.humans; ++seat) EXPECT_TRUE(kicked.count(seat)) << "seat " << seat;
  }
}

std::string Shell(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  return out;
}

// The match in a landscape window: the X pointer presses seat 1's button (bottom right) and kicks
// its cow; the picture shows the field, the circle, four cows, the hat, four badges, the
// countdowns and the pause button.
TEST_F(FlipCowProgram, InALandscapeWindowTheRealPointerKicksSeatOnesCowAndThePictureShowsTheField) {
  if (!fs::exists("/usr/bin/Xvfb")) GTEST_SKIP() << "no Xvfb";
  if (!fs::exists("/usr/bin/xdotool")) GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
  vorn_test::VirtualDisplay display;
  if (!display.ok()) GTEST_SKIP() << "no display";
  constexpr int kWidth = 1280, kHeight = 720;
  const std::string shot = (dir_ / "flipcow.png").string();
  const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 '" + program_ +
                          "' --trace --window 1280x720 --seconds 20 --seed 7 --play 4 --mode OnePlayer --difficulty 3"
                          " --opponents 3 --save-dir '" +
                          (dir_ / "save").string() + "' --screenshot '" + shot + "' 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  bool pressed = false, windowed = true;
  int kicks = 0;
  char buf[65536];
  while (fgets(buf, sizeof buf, pipe)) {
    auto line = nlohmann::json::parse(buf, nullptr, false);
    if (line.is_discarded()) continue;
    const std::string ev = line.value("ev", "");
    if (ev == "flipcow_kick" && line["seat"] == 1) ++kicks;
    if (ev != "match_start" || pressed) continue;
    std::string window = Shell("xdotool search --sync --name '^partyplay$' 2>/dev/null");
    window = window.substr(0, window.find('\n'));
    windowed = !window.empty();
    if (!windowed) continue;
    // Seat 1's button, near the bottom right corner; three presses a second apart, once the
    // match has started.
    pressed = Shell("xdotool sleep 0.5 mousemove --window " + window + " 1170 " + std::to_string(kHeight - 90) +
                    " mousedown 1 sleep 0.15 mouseup 1 sleep 1 mousedown 1 sleep 0.15 mouseup 1 sleep 1"
                    " mousedown 1 sleep 0.15 mouseup 1 2>&1")
                  .empty();
  }
  const int status = pclose(pipe);
  if (!windowed) GTEST_SKIP() << "the program's window did not appear on the display";
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(pressed);
  EXPECT_GT(kicks, 0) << "the presses on seat 1's button kicked nothing";

  auto picture = engine::PngCodec::ReadFile(shot);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width(), kWidth);
  ASSERT_EQ(picture->height(), kHeight);
  auto near = [](engine::Color32 c, int r, int g, int b, int slack) {
    return std::abs(c.r - r) < slack && std::abs(c.g - g) < slack && std::abs(c.b - b) < slack;
  };
  // Over the field (screen x 270..1010, y 160..560 from the bottom): sky, the gold circle, each
  // seat's cow and the black hat.
  const int seats[4][3] = {{255, 40, 62}, {0, 176, 202}, {251, 136, 0}, {143, 227, 86}};
  int sky = 0, gold = 0, hat = 0, cows[4] = {0, 0, 0, 0};
  for (int y = 160; y < 560; y += 2) {
    for (int x = 270; x < 1010; x += 2) {
      const engine::Color32 c = picture->AtScreen(x, y);
      sky += near(c, 191, 230, 255, 30);
      gold += near(c, 255, 210, 58, 25);
      hat += std::max({c.r, c.g, c.b}) < 45;
      for (int s = 0; s < 4; ++s) cows[s] += near(c, seats[s][0], seats[s][1], seats[s][2], 24);
    }
  }
  EXPECT_GT(sky, 20000);
  EXPECT_GT(gold, 150) << "the circle";
  EXPECT_GT(hat, 10) << "the hat";
  for (int s = 0; s < 4; ++s) EXPECT_GT(cows[s], 60) << "cow " << s + 1;
  // The badges in the seats' corners (seat colours at 0.8 over the backdrop, sampled between the
  // cow and the number), the countdowns at the sides (their dark panels), the pause button.
  const int badges[4][2] = {{915, 44}, {365, 676}, {365, 44}, {915, 676}};
  for (int s = 0; s < 4; ++s) {
    EXPECT_TRUE(near(picture->AtScreen(badges[s][0], badges[s][1]), seats[s][0], seats[s][1], seats[s][2], 55))
        << "badge " << s + 1;
  }
  for (auto [x, y] : {std::pair{70, 389}, std::pair{1210, 331}})
    EXPECT_LT(std::max({picture->AtScreen(x, y).r, picture->AtScreen(x, y).g}), 80) << "countdown at " << x;
  const engine::Color32 pause = picture->AtScreen(640, 60);
  EXPECT_GT(pause.r, 200) << "pause button";
}

}  // namespace
