// Pool played by the program itself: a seeded match whose person drags a shot every 5 s (ignored on
// the computers' turns and while the balls roll), and the table in a window while a shot is held.
#include <cstdlib>
#include <fstream>
#include <string>

#include "ProgramFixture.h"

namespace {

class PoolProgram : public Program {
 protected:
  // A shot every 5 s from `from`: pressed low on the screen, dragged a little, let go.
  std::string Script(int shots, double from = 5) {
    std::string path = (dir_ / "script.txt").string();
    std::ofstream out(path);
    for (int i = 0; i < shots; ++i) {
      const double t = from + 5 * i;
      const int x = 300 + (i * 37) % 120;
      out << t << " press " << x << " 150\n" << t + 0.2 << " drag " << x << " 120\n" << t + 0.4 << " lift\n";
    }
    return path;
  }
};

TEST_F(PoolProgram, TheComputersPotAndASeatReachesItsTargetAndASeedRepeatsTheMatch) {
  const std::string args = "--play 20 --mode OnePlayer --difficulty 3 --opponents 3 --seed 7";
  auto [first, second] = StartTwice(args + " --seconds 900 --script " + Script(180));
  EXPECT_EQ(first.status, 0);
  auto ends = first.Of("match_end");
  ASSERT_FALSE(ends.empty());
  EXPECT_EQ(ends[0]["results"].size(), 4u);
  EXPECT_EQ(ends[0]["results"][0]["playerScore"], 4);  // four seats: four balls each
  int computerPots = 0;
  for (const auto& pot : first.Of("pool_pot")) computerPots += pot["shooter"] != 1;
  EXPECT_GT(computerPots, 0);
  bool over = false;
  for (auto& f : first.Of("form_open")) over |= f["id"] == 1006 && f["t"] > ends[0]["t"];
  EXPECT_TRUE(over);
  ASSERT_FALSE(second.Of("match_end").empty());
  EXPECT_EQ(second.Of("match_end")[0]["results"], ends[0]["results"]);
  EXPECT_EQ(second.Of("pool_pot"), first.Of("pool_pot"));
}

// The table in a window (or headless without Xvfb) while seat 1 holds a shot: the cloth, the rack,
// the cue ball with its ring, the aim and power lines, the four badges and the pause button.
TEST_F(PoolProgram, ThePictureShowsTheTableTheCueBallTheLinesTheBadgesAndPause) {
  const std::string args = "--play 20 --mode OnePlayer --difficulty 3 --opponents 3 --seed 7";
  // Held well after the start: a window starts in real time, and a slow build reaches the match
  // later in game time than the headless run does. Seat 1's turn waits.
  const std::string path = (dir_ / "hold.txt").string();
  std::ofstream(path) << "10 press 330 120\n10.3 drag 330 120\n";
  auto picture = Picture(args + " --seconds 11.2 --script " + path, "table.png");
  ASSERT_TRUE(picture);
  auto near = [](engine::Color32 c, int r, int g, int b, int d = 40) {
    return std::abs(c.r - r) < d && std::abs(c.g - g) < d && std::abs(c.b - b) < d;
  };
  auto at = [&](int x, int y) { return picture->AtScreen(x, y); };
  EXPECT_TRUE(near(at(150, 640), 31, 122, 77));    // the cloth
  EXPECT_TRUE(near(at(360, 345), 250, 250, 245));  // the cue ball on its spot
  // The ring round it in seat 1's colour, somewhere between its edge and 50 px out.
  bool ring = false;
  for (int dx = 26; dx < 50; ++dx) ring |= near(at(360 + dx, 345), 255, 40, 62, 60);
  EXPECT_TRUE(ring);
  // The power line from the ball to the pointer, the aim line on the other side.
  EXPECT_TRUE(near(at(345, 232), 255, 214, 51, 60)) << int(at(345, 232).r) << " " << int(at(345, 232).g);
  bool aim = false;
  for (int dx = -6; dx <= 6; ++dx) aim |= near(at(375 + dx, 457), 255, 255, 255, 40);
  EXPECT_TRUE(aim);
  // The rack: balls above the middle of the table, not cloth.
  EXPECT_FALSE(near(at(360, 800), 31, 122, 77));
  // The badges in the clockwise corners, in the seats' colours; the pause button between seats 1 and 2.
  const int badges[4][2] = {{656, 52}, {64, 52}, {64, 1228}, {656, 1228}};
  const int colours[4][3] = {{255, 40, 62}, {0, 176, 202}, {251, 136, 0}, {143, 227, 86}};
  for (int s = 0; s < 4; ++s) {
    engine::Color32 c = at(badges[s][0] - 30, badges[s][1] - 25);
    EXPECT_TRUE(near(c, colours[s][0], colours[s][1], colours[s][2], 60))
        << "badge " << s + 1 << ": " << int(c.r) << " " << int(c.g) << " " << int(c.b);
  }
  engine::Color32 pause = at(340, 30);
  EXPECT_TRUE(pause.r > 200 && pause.g > 100 && pause.b < 80)
      << int(pause.r) << " " << int(pause.g) << " " << int(pause.b);
}

}  // namespace
