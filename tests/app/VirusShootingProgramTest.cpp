// VirusShooting played by the program itself: the idle match of the command line, every player
// count with its ships on scripted sticks, and the picture of a match in a window.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace {

class VirusShootingProgram : public Program {};

// No computer seats: the idle ship fires by itself, the viruses split and come back round, the
// fourth death ends the match, the game-over form opens and the row prints, alike for one seed.
TEST_F(VirusShootingProgram, AnIdleShipPlaysToTheEndWithTheSameRowForTheSameSeed) {
  const std::string args = "--play 13 --mode OnePlayer --difficulty 3 --opponents 0 --seconds 900 --seed 7";
  auto [first, second] = StartTwice(args);
  EXPECT_EQ(first.status, 0);
  EXPECT_TRUE(first.Of("error").empty());
  auto starts = first.Of("match_start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0]["opponents"], 0);
  auto a = first.Of("match_end"), b = second.Of("match_end");
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(a[0]["results"], b[0]["results"]);
  ASSERT_EQ(a[0]["results"].size(), 1u);
  EXPECT_EQ(a[0]["results"][0]["playerIndex"], 1);
  EXPECT_GT(a[0]["results"][0]["playerScore"].get<int>(), 0);
  EXPECT_TRUE(first.Opened(1006));
  // More viruses were shown than the waves started hold at level 1: splits.
  int viruses = 0;
  for (auto& e : first.Of("entity_show"))
    viruses += e["asset"].get<std::string>().find("VirusShootingEnemy") != std::string::npos;
  EXPECT_GT(viruses, 3 + 4 + 5 + 6 + 7 + 12);
}

TEST_F(VirusShootingProgram, EveryPlayerCountPlaysToAnEndWithScriptedSticks) {
  const char* round[] = {"1 0", "0 1", "-1 0", "0 -1"};
  for (const char* modeName : {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer", "TwoPlayerVsTwoPlayer"}) {
    SCOPED_TRACE(modeName);
    const std::string mode = modeName;
    const int humans = mode == "OnePlayer" ? 1 : mode == "TwoPlayer" ? 2 : mode == "ThreePlayer" ? 3 : 4;
    std::string text;
    for (int p = 1; p <= humans; ++p) {
      for (int leg = 0; leg < 8; ++leg)
        text += std::to_string(3.5 + 1.2 * leg + 0.1 * p) + " stick " + std::to_string(p) + " " + round[(leg + p) % 4] +
                "\n";
      text += std::to_string(13.5 + 0.1 * p) + " release " + std::to_string(p) + "\n";
    }
    fs::remove_all(dir_ / "save");
    ProgramRun run =
        Start("--play 13 --mode " + mode + " --difficulty 2 --seconds 700 --seed 5 --script '" + Script(text) + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.Of("error").empty());
    auto ends = run.Of("match_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_GE(ends[0]["results"].size(), 1u);
    EXPECT_LE(ends[0]["results"].size(), static_cast<size_t>(humans));
    for (int p = 1; p <= humans; ++p) {
      const std::string line = "script line " + std::to_string((p - 1) * 9 + 1) + ": 'stick' did not apply";
      EXPECT_EQ(run.err.find(line), std::string::npos) << line;
    }
  }
}

// Four ships in play, in the window under Xvfb when it is there: the ships and their shots in the
// seats' colours, viruses with their hit points, the badges by the corners, the wave strip with
// its hearts, the sticks and the pause button at the bottom centre.
TEST_F(VirusShootingProgram, AMatchPictureShowsShipsVirusesBadgesHeartsSticksAndPause) {
  auto image = Picture("--play 13 --mode FourPlayer --difficulty 3 --seconds 9 --seed 7", "virus.png");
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
  const int seat[5][3] = {{0, 0, 0}, {255, 40, 62}, {0, 176, 202}, {251, 136, 0}, {143, 227, 86}};
  for (int s = 1; s <= 4; ++s) {
    // The ship and its shots on the field, and its badge beside its stick.
    EXPECT_GT(count(0, 300, 720, 1000, seat[s][0], seat[s][1], seat[s][2], 40), 600) << "ship " << s;
  }
  // The upright badges between each stick and the middle of its edge, seen where no mark or
  // number is drawn at the start: the inner end at the bottom, the inner end at the top.
  const int badge[5][3] = {{0, 0, 0}, {450, 1062, 1098}, {270, 196, 222}, {270, 1062, 1098}, {450, 196, 222}};
  for (int s = 1; s <= 4; ++s) {
    const int x = badge[s][0];
    EXPECT_GT(count(x - 30, badge[s][1], x + 30, badge[s][2], seat[s][0], seat[s][1], seat[s][2], 70), 1000)
        << "badge " << s;
  }
  EXPECT_GT(count(300, 100, 420, 135, 221, 46, 68, 60), 150) << "the hearts";
  EXPECT_GT(count(489, 1049, 689, 1249, 255, 40, 62, 45), 3000) << "seat 1's stick";
  EXPECT_TRUE(near(image->At(360, 1180), 255, 152, 0, 8)) << "the pause button";
}

}  // namespace
