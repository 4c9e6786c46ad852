// TrajectoryMaster played by the program itself: a computer match from the command line, and the
// match in a window under Xvfb with seat 1's pad held.
#include <set>
#include <string>

#include "ProgramFixture.h"

namespace {

class TrajectoryMasterProgram : public Program {};

// The computers aim and fire on their pauses, bullets bounce and kill, the game-over form opens
// after the last death and the rows print; a seed repeats it all.
TEST_F(TrajectoryMasterProgram, ComputerShootersFireUntilOneIsLeftAndASeedRepeatsIt) {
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
  auto again = second.Of("match_end");
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0]["results"], results);
  EXPECT_EQ(second.Of("trajectorymaster_shot").size(), first.Of("trajectorymaster_shot").size());
}

// In a window: the map with its boxes, spikes, car and walls, four shooters, the dots of seat 1's
// held pad, bullets in flight, the four clip widgets and the pause button.
TEST_F(TrajectoryMasterProgram, InAWindowThePictureShowsTheMapShootersHeldPreviewBulletsAndWidgets) {
  // Seat 1 presses, fires and presses again, until it holds its pad at the end: a window that
  // reaches the match late still gets a press that counts.
  std::string text;
  for (double t = 3.6; t < 4.4; t += 0.3)
    text += std::to_string(t) + " stick 1 0.3 1\n" + std::to_string(t + 0.15) + " release 1\n";
  text += "4.5 stick 1 0.3 1\n";
  auto image = Picture(
      "--play 10 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 4.9 --seed 7 --script '" + Script(text) + "'",
      "tm.png");
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width(), 720);
  ASSERT_EQ(image->height(), 1280);
  auto near = [](engine::Color32 c, int r, int g, int b, int slack) {
    return std::abs(c.r - r) < slack && std::abs(c.g - g) < slack && std::abs(c.b - b) < slack;
  };
  int ground = 0, box = 0, fang = 0, car = 0, white = 0;
  int bullets[4] = {0, 0, 0, 0};
  const int seats[4][3] = {{247, 39, 60}, {0, 177, 203}, {250, 136, 0}, {144, 228, 86}};
  for (int y = 220; y < 980; y += 2) {
    for (int x = 50; x < 670; x += 2) {
      const engine::Color32 c = image->At(x, y);
      ground += near(c, 223, 213, 173, 20);
      box += near(c, 178, 120, 62, 20);
      fang += near(c, 120, 125, 137, 15);
      car += near(c, 73, 90, 154, 20);
      for (int s = 0; s < 4; ++s) bullets[s] += near(c, seats[s][0], seats[s][1], seats[s][2], 30);
    }
  }
  EXPECT_GT(ground, 40000) << "the ground";
  EXPECT_GT(box, 400) << "boxes";
  EXPECT_GT(fang, 100) << "spikes";
  EXPECT_GT(car, 200) << "a car";
  int bulletSeats = 0;
  for (int s = 1; s < 4; ++s) bulletSeats += bullets[s] > 20;
  EXPECT_GE(bulletSeats, 2) << "bullets and their trails";
  // Seat 1's preview: white dots between its shooter and the box above it and on the bounce.
  for (int y = 880; y < 1170; ++y)
    for (int x = 515; x < 640; ++x) white += image->At(x, y).r > 245 && image->At(x, y).b > 230;
  EXPECT_GT(white, 60) << "the held pad's dots";
  // The walls around the field.
  for (auto [x, y] : {std::pair{10, 640}, std::pair{710, 640}, std::pair{360, 1172}, std::pair{360, 104}})
    EXPECT_LT(image->At(x, y).r, 90) << "wall at " << x << "," << y;
  // The shooters on their discs in the seats' colours, and the widgets in the corner bands.
  const int discs[4][2] = {{541, 995}, {304, 157}, {176, 995}, {481, 157}};
  for (int s = 0; s < 4; ++s)
    EXPECT_TRUE(near(image->At(discs[s][0], discs[s][1]), seats[s][0], seats[s][1], seats[s][2], 40))
        << "shooter " << s + 1;
  const int widgets[4][2] = {{560, 1235}, {60, 43}, {60, 1235}, {560, 43}};
  const int bands[4][3] = {{216, 47, 73}, {10, 156, 186}, {210, 124, 24}, {124, 197, 93}};
  for (int s = 0; s < 4; ++s)
    EXPECT_TRUE(near(image->At(widgets[s][0], widgets[s][1]), bands[s][0], bands[s][1], bands[s][2], 40))
        << "widget " << s + 1;
  EXPECT_TRUE(near(image->At(360, 1235), 255, 152, 0, 40)) << "pause button";
}

}  // namespace
