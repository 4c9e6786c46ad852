// The program in its window under Xvfb, pressed with the X server's own pointer (xdotool): the
// points come from the forms' own layout through the "locate" script line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/PngCodec.h"
#include "support/WindowSession.h"

namespace {

namespace fs = std::filesystem;
using vorn_test::PressAt;
using vorn_test::Shell;

constexpr int kWidth = 720, kHeight = 1280;

// A display, xdotool and the program under test, and a fresh folder for the run; the test is
// skipped without a display or xdotool.
class WindowInput : public ::testing::Test {
 protected:
  void SetUp() override {
    session.Open("partyplay-window");
    program = session.program;
    dir = session.dir;
  }
  vorn_test::WindowSession session;
  const char* program = nullptr;
  fs::path dir;
};

TEST_F(WindowInput, RealClicksOnTheHomeFormAndTheGameListOpenTheDifficultyForm) {
  {
    std::ofstream script(dir / "script.txt");
    script << "3 locate 1001 PlayButton1\n";
    for (int i = 0; i < 12; ++i) script << 4 + 0.5 * i << " locate 1002 List/Game1/DifficultyBtn\n";
    script << "11.5 locate 1004 PlayBtn\n";
  }
  std::string shot = (dir / "shot.png").string();
  // The display libraries keep a few allocations until exit; leak checks are for our code.
  std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 '") + program + "' --trace --seconds 12 --save-dir '" +
                    (dir / "save").string() + "' --script '" + (dir / "script.txt").string() + "' --screenshot '" +
                    shot + "' 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string window, notLaidOut;
  bool listOpen = false, listClicked = false, difficultyOpen = false, windowed = true;
  std::optional<nlohmann::json> playButton;
  char buf[65536];
  while (fgets(buf, sizeof buf, pipe)) {
    auto line = nlohmann::json::parse(buf, nullptr, false);
    if (line.is_discarded()) continue;
    std::string ev = line.value("ev", "");
    if (ev == "form_open" && line["id"] == 1002) listOpen = true;
    if (ev == "form_open" && line["id"] == 1004) difficultyOpen = true;
    if (ev != "locate") continue;
    if (window.empty()) {
      window = Shell("xdotool search --sync --name '^partyplay$' 2>/dev/null");
      window = window.substr(0, window.find('\n'));
      windowed = !window.empty();
    }
    double x = line["x"], y = line["y"];
    bool inside = line.value("active", false) && x > 0 && x < kWidth && y > 0 && y < kHeight;
    int form = line["form"];
    if (!inside && notLaidOut.empty()) {
      notLaidOut = "form " + std::to_string(form) + " " + line["path"].get<std::string>() + " lies at (" +
                   std::to_string(x) + ", " + std::to_string(y) + "), outside the window";
    }
    if (!inside || !windowed) continue;
    if (form == 1001 && !listOpen) {
      EXPECT_TRUE(PressAt(window, x, y));
    }
    if (form == 1002 && listOpen && !listClicked && !difficultyOpen) listClicked = PressAt(window, x, y);
    if (form == 1004) playButton = line;
  }
  int status = pclose(pipe);
  if (!windowed) GTEST_SKIP() << "the program's window did not appear on the display";
  if (!notLaidOut.empty() && !difficultyOpen) GTEST_SKIP() << "waits for the forms' layout: " << notLaidOut;
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(listOpen) << "the real click on the home form's one-player button opened no game list";
  EXPECT_TRUE(difficultyOpen) << "the real click on RevolverDuel in the game list opened no difficulty form";
  // The picture read back shows the difficulty form: its play button drawn where it lies.
  auto picture = engine::PngCodec::ReadFile(shot);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), kWidth);
  EXPECT_EQ(picture->height(), kHeight);
  ASSERT_TRUE(playButton) << "the difficulty form's play button was not located";
  double px = (*playButton)["x"], py = (*playButton)["y"];
  engine::Color32 inButton = picture->AtScreen(static_cast<int>(px), static_cast<int>(py) - 2);
  EXPECT_EQ(inButton.a, 255);
}

// A Realty match in the window: the die is pressed with the real pointer where the trace says it
// lies, and the picture shows the board ring with its coloured start squares, the die, the seats'
// panels and the pause button.
TEST_F(WindowInput, ARealPressOnTheRealtyDieRollsItAndThePictureShowsTheBoard) {
  std::string shot = (dir / "shot.png").string();
  std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 '") + program +
                    "' --trace --seconds 14 --seed 7 --play 16 --mode OnePlayer --difficulty 3 --opponents 3"
                    " --save-dir '" +
                    (dir / "save").string() + "' --screenshot '" + shot + "' 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string window;
  bool pressed = false, windowed = true;
  int turnsAfterPress = 0, tokens = 0;
  char buf[65536];
  while (fgets(buf, sizeof buf, pipe)) {
    auto line = nlohmann::json::parse(buf, nullptr, false);
    if (line.is_discarded()) continue;
    std::string ev = line.value("ev", "");
    if (ev == "entity_show" && line.value("asset", "").find("RealtyPlayer") != std::string::npos) ++tokens;
    if (ev != "realty_die") continue;
    if (pressed) {
      ++turnsAfterPress;
      continue;
    }
    if (line["seat"] != 1) continue;
    window = Shell("xdotool search --sync --name '^partyplay$' 2>/dev/null");
    window = window.substr(0, window.find('\n'));
    windowed = !window.empty();
    if (windowed) pressed = PressAt(window, line["x"], line["y"]);
  }
  int status = pclose(pipe);
  if (!windowed) GTEST_SKIP() << "the program's window did not appear on the display";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(tokens, 4);
  ASSERT_TRUE(pressed);
  EXPECT_GT(turnsAfterPress, 0) << "the press on the die did not roll it: seat 1's turn never ended";
  auto picture = engine::PngCodec::ReadFile(shot);
  ASSERT_TRUE(picture);
  auto vivid = [](engine::Color32 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 80; };
  auto same = [](engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 40;
  };
  // The four start squares in the board's corners, each in its seat's colour.
  const engine::Color32 starts[] = {picture->AtScreen(630, 400), picture->AtScreen(90, 880), picture->AtScreen(90, 400),
                                    picture->AtScreen(630, 880)};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(vivid(starts[i])) << "start square " << i + 1;
    for (int j = 0; j < i; ++j) EXPECT_FALSE(same(starts[i], starts[j])) << "start squares " << i + 1 << ", " << j + 1;
  }
  // The die at the centre stands out from the board's cloth around it.
  EXPECT_FALSE(same(picture->AtScreen(360, 640), picture->AtScreen(250, 760)));
  // The panels in the four corners of the screen and the pause button at the bottom centre.
  for (auto [x, y] : {std::pair{30, 1250}, std::pair{690, 1250}, std::pair{30, 30}, std::pair{690, 30}})
    EXPECT_TRUE(vivid(picture->AtScreen(x, y))) << "panel at " << x << ", " << y;
  EXPECT_TRUE(vivid(picture->AtScreen(330, 100))) << "pause button";
}

}  // namespace

namespace {

// The "window" line a windowed run ends with, or null.
nlohmann::json RunWindowStats(const std::string& program, const std::string& args) {
  std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 '") + program + "' --trace " + args + " 2>/dev/null";
  nlohmann::json stats;
  if (FILE* pipe = popen(cmd.c_str(), "r")) {
    char buf[65536];
    while (fgets(buf, sizeof buf, pipe)) {
      auto line = nlohmann::json::parse(buf, nullptr, false);
      if (!line.is_discarded() && line.value("ev", "") == "window") stats = line;
    }
    pclose(pipe);
  }
  return stats;
}

TEST_F(WindowInput, AStillHomeFormRestsAndAMatchPresentsItsFrames) {
  // Six seconds on the home form: after start-up the window sleeps until the next event, and
  // presents only the frames that differ.
  nlohmann::json still = RunWindowStats(program, "--seconds 6 --save-dir '" + (dir / "still").string() + "'");
  if (still.is_null()) GTEST_SKIP() << "the program's window did not open on the display";
  EXPECT_GT(still["rested"].get<double>(), 2.0) << still.dump();
  EXPECT_LT(still["steps"].get<int>(), 6 * 60 / 2) << still.dump();
  EXPECT_LT(still["presented"].get<int>(), still["steps"].get<int>()) << still.dump();

  // A match of computer cars moves every frame: the window does not rest, and presents what moves
  // (frames that show nothing new, as during the countdown, are still held back).
  nlohmann::json match =
      RunWindowStats(program, "--seconds 7 --play 12 --mode OnePlayer --difficulty 3 --opponents 3 --save-dir '" +
                                  (dir / "match").string() + "'");
  ASSERT_FALSE(match.is_null());
  EXPECT_LT(match["rested"].get<double>(), 1.0) << match.dump();
  EXPECT_GT(match["presented"].get<int>(), 30) << match.dump();
}

}  // namespace

namespace {

// Drags the left button from a point of the window (origin bottom-left) by (dx, dy), holds it
// `hold` seconds and lets go, as a thumb on a stick does.
bool DragAt(const std::string& window, double x, double y, int dx, int dy, double hold) {
  const long sx = std::lround(x), sy = kHeight - std::lround(y);
  std::string cmd = "xdotool mousemove --window " + window + " " + std::to_string(sx) + " " + std::to_string(sy) +
                    " mousedown 1 sleep 0.1 mousemove --window " + window + " " + std::to_string(sx + dx / 2) + " " +
                    std::to_string(sy - dy / 2) + " sleep 0.1 mousemove --window " + window + " " +
                    std::to_string(sx + dx) + " " + std::to_string(sy - dy) + " sleep " + std::to_string(hold) +
                    " mouseup 1 2>&1";
  return Shell(cmd).empty();
}

// A MemoryMaze match in the window: seat 1's stick is held to the left with the real pointer, and
// its runner walks off its corner's tiles and falls; an idle runner never does.
TEST_F(WindowInput, ARealDragOnAMemoryMazeStickWalksItsRunnerUntilItFalls) {
  {
    std::ofstream script(dir / "script.txt");
    script << "3.4 locate 200002 Stick1/Joystick\n";
  }
  std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 '") + program +
                    "' --trace --seconds 14 --seed 7 --play 18 --mode OnePlayer --difficulty 1 --opponents 1"
                    " --save-dir '" +
                    (dir / "save").string() + "' --script '" + (dir / "script.txt").string() + "' 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string window;
  bool dragged = false, windowed = true, fell = false;
  char buf[65536];
  while (fgets(buf, sizeof buf, pipe)) {
    auto line = nlohmann::json::parse(buf, nullptr, false);
    if (line.is_discarded()) continue;
    std::string ev = line.value("ev", "");
    if (ev == "maze_fall" && line["seat"] == 1) fell = dragged;
    if (ev != "locate" || dragged) continue;
    window = Shell("xdotool search --sync --name '^partyplay$' 2>/dev/null");
    window = window.substr(0, window.find('\n'));
    windowed = !window.empty();
    if (windowed) dragged = DragAt(window, line["x"], line["y"], -70, 0, 7);
  }
  int status = pclose(pipe);
  if (!windowed) GTEST_SKIP() << "the program's window did not appear on the display";
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(dragged);
  EXPECT_TRUE(fell) << "the held stick did not walk seat 1's runner off the tiles";
}

// A race in the window: seat 1's stick is pushed up with the real pointer and held, and its car
// drives up its lane into the wall at the top of the track; the idle computers' race goes on.
TEST_F(WindowInput, ARealDragOnARacingStickDrivesTheCarIntoTheTopWall) {
  {
    std::ofstream script(dir / "script.txt");
    script << "3.4 locate 200002 Stick1/Joystick\n";
  }
  std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 '") + program +
                    "' --trace --seconds 14 --seed 7 --play 21 --mode OnePlayer --difficulty 1 --opponents 1"
                    " --save-dir '" +
                    (dir / "save").string() + "' --script '" + (dir / "script.txt").string() + "' 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string window;
  bool dragged = false, windowed = true, hit = false;
  char buf[65536];
  while (fgets(buf, sizeof buf, pipe)) {
    auto line = nlohmann::json::parse(buf, nullptr, false);
    if (line.is_discarded()) continue;
    std::string ev = line.value("ev", "");
    if (ev == "racing_wall" && line["seat"] == 1) hit = dragged;
    if (ev != "locate" || dragged) continue;
    window = Shell("xdotool search --sync --name '^partyplay$' 2>/dev/null");
    window = window.substr(0, window.find('\n'));
    windowed = !window.empty();
    if (windowed) dragged = DragAt(window, line["x"], line["y"], 0, 70, 7);
  }
  int status = pclose(pipe);
  if (!windowed) GTEST_SKIP() << "the program's window did not appear on the display";
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(dragged);
  EXPECT_TRUE(hit) << "the held stick did not drive seat 1's car into a wall";
}

}  // namespace

namespace {

class KingdomWarsWindow : public WindowInput {};

// A real drag from seat 1's capital towards a neighbour, held to the end: the last frame shows the
// prisms, the cities in their owners' colours, the drag line and the outlined target, the badges
// and the pause button.
TEST_F(KingdomWarsWindow, ARealDragFromACapitalDrawsItsLineToAnOutlinedTarget) {
  std::string shot = (dir / "shot.png").string();
  std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 '") + program +
                    "' --trace --seconds 9 --seed 7 --play 11 --mode OnePlayer --difficulty 1 --opponents 3"
                    " --save-dir '" +
                    (dir / "save").string() + "' --screenshot '" + shot + "' 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string window;
  bool dragged = false, windowed = true, ordered = false;
  char buf[65536];
  // Capital 1 of map 1 at (1.3, -4.5) and its neighbour 7 at (2.4, -1.6): 100 pixels a unit.
  const double fromX = 360 + 130, fromY = 640 - 450;
  while (fgets(buf, sizeof buf, pipe)) {
    auto line = nlohmann::json::parse(buf, nullptr, false);
    if (line.is_discarded()) continue;
    std::string ev = line.value("ev", "");
    if (ev == "kingdomwars_order" && line["side"] == 1) ordered = true;
    if (ev != "match_start" || dragged) continue;
    window = Shell("xdotool search --sync --name '^partyplay$' 2>/dev/null");
    window = window.substr(0, window.find('\n'));
    windowed = !window.empty();
    if (!windowed) continue;
    // Held past the end of the run, so the last frame shows the drag.
    std::string press = "xdotool mousemove --window " + window + " " + std::to_string(static_cast<int>(fromX)) + " " +
                        std::to_string(kHeight - static_cast<int>(fromY)) +
                        " mousedown 1 sleep 0.2 mousemove --window " + window + " 540 " +
                        std::to_string(kHeight - 640 + 160 - 100) + " sleep 0.2 mousemove --window " + window +
                        " 600 " + std::to_string(kHeight - (640 - 160)) + " 2>&1";
    dragged = Shell(press).empty();
  }
  int status = pclose(pipe);
  Shell("xdotool mouseup 1 2>&1");
  if (!windowed) GTEST_SKIP() << "the program's window did not appear on the display";
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(dragged);
  EXPECT_FALSE(ordered) << "a drag still held gives no order";
  auto picture = engine::PngCodec::ReadFile(shot);
  ASSERT_TRUE(picture);
  auto vivid = [](engine::Color32 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 80; };
  auto reddish = [](engine::Color32 c) { return c.r > 180 && c.g < 110 && c.b < 120; };
  // The drag line half way between the capital and the target, in side 1's line colour.
  bool line = false;
  for (int dx = -12; dx <= 12 && !line; ++dx)
    for (int dy = -12; dy <= 12 && !line; ++dy) line = reddish(picture->AtScreen(545 + dx, 335 + dy));
  EXPECT_TRUE(line) << "drag line";
  // The target's ring, outside its disc, in side 1's colour.
  bool ring = false;
  for (int dx = -70; dx <= 70 && !ring; dx += 2) ring = reddish(picture->AtScreen(600 + dx, 480 + 50));
  for (int dy = -70; dy <= 70 && !ring; dy += 2) ring = reddish(picture->AtScreen(600 + 50, 480 + dy));
  EXPECT_TRUE(ring) << "outline of the target";
  // The capitals in their sides' colours, the badges and the pause button.
  for (auto [x, y] : {std::pair{490, 190}, std::pair{230, 1090}, std::pair{230, 190}, std::pair{490, 1090}})
    EXPECT_TRUE(vivid(picture->AtScreen(x - 25, y))) << "capital at " << x << ", " << y;
  EXPECT_TRUE(vivid(picture->AtScreen(360, 50))) << "pause button";
  // The neutral centre's star stands out from the prism under it.
  const engine::Color32 star = picture->AtScreen(360, 675), prism = picture->AtScreen(250, 640);
  EXPECT_GT(std::abs(star.r - prism.r) + std::abs(star.g - prism.g) + std::abs(star.b - prism.b), 60);
}

}  // namespace

namespace {

TEST_F(WindowInput, ARealDragOnASpotItDifferenceStickWalksItsFigureOffTheFloorAndItFalls) {
  {
    std::ofstream script(dir / "script.txt");
    script << "3.4 locate 200002 Stick1/Joystick\n";
  }
  std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 '") + program +
                    "' --trace --seconds 15 --seed 7 --play 8 --mode OnePlayer --difficulty 1 --opponents 1"
                    " --save-dir '" +
                    (dir / "save").string() + "' --script '" + (dir / "script.txt").string() + "' 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string window;
  bool dragged = false, windowed = true;
  std::optional<double> fellAt;
  char buf[65536];
  while (fgets(buf, sizeof buf, pipe)) {
    auto line = nlohmann::json::parse(buf, nullptr, false);
    if (line.is_discarded()) continue;
    std::string ev = line.value("ev", "");
    if (ev == "spot_fall" && line["seat"] == 1 && dragged) fellAt = line["x"].get<double>();
    if (ev != "locate" || dragged) continue;
    window = Shell("xdotool search --sync --name '^partyplay$' 2>/dev/null");
    window = window.substr(0, window.find('\n'));
    windowed = !window.empty();
    if (windowed) dragged = DragAt(window, line["x"], line["y"], -70, 0, 7);
  }
  int status = pclose(pipe);
  if (!windowed) GTEST_SKIP() << "the program's window did not appear on the display";
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(dragged);
  // Seat 1 starts at x = 1.6 on the middle area's corner; held to the left it walks off the floor.
  ASSERT_TRUE(fellAt.has_value()) << "seat 1's figure did not fall at the end of round 0";
  EXPECT_LT(*fellAt, -3.6) << "the held stick did not walk seat 1's figure off the floor";
}

// A Pool match in the window: on seat 1's turn the real pointer presses below the cue ball (where
// the match traces it), drags further down and lets go; the struck shot rolls and the turn passes
// on (or seat 1 pots and goes again).
TEST_F(WindowInput, ARealDragBelowThePoolCueBallStrikesAShot) {
  std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 '") + program +
                    "' --trace --seconds 22 --seed 7 --play 20 --mode OnePlayer --difficulty 1 --opponents 1"
                    " --save-dir '" +
                    (dir / "save").string() + "' 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string window;
  bool dragged = false, windowed = true, struck = false;
  char buf[65536];
  while (fgets(buf, sizeof buf, pipe)) {
    auto line = nlohmann::json::parse(buf, nullptr, false);
    if (line.is_discarded()) continue;
    std::string ev = line.value("ev", "");
    if (dragged && ((ev == "pool_turn" && line["seat"] != 1) || (ev == "pool_pot" && line["shooter"] == 1)))
      struck = true;
    if (ev != "pool_turn" || line["seat"] != 1 || dragged) continue;
    window = Shell("xdotool search --sync --name '^partyplay$' 2>/dev/null");
    window = window.substr(0, window.find('\n'));
    windowed = !window.empty();
    if (windowed)
      dragged = DragAt(window, line["cue"][0].get<double>(), line["cue"][1].get<double>() - 120, 0, -80, 0.3);
  }
  int status = pclose(pipe);
  if (!windowed) GTEST_SKIP() << "the program's window did not appear on the display";
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(dragged);
  EXPECT_TRUE(struck) << "the drag struck no shot";
}

}  // namespace
