// ZombieSurvival played by the program itself: one person answering every revive form, every
// player count on scripted sticks, and the picture of a match in a window.
#include <cmath>
#include <cstdlib>
#include <string>

#include "ProgramFixture.h"

namespace {

class ZombieSurvivalProgram : public Program {
 protected:
  static int Count(const ProgramRun& run, const std::string& ev, const std::string& needle) {
    int n = 0;
    for (auto& e : run.Of(ev)) n += e.dump().find(needle) != std::string::npos;
    return n;
  }
};

// No computer seats: the avatar fires by itself, waves come and go, every death after the third
// costs a revive (its form answered by the script), the match ends after the last wave with the
// banner, the game-over form opens and the row prints, alike for one seed.
TEST_F(ZombieSurvivalProgram, OnePersonRevivingPlaysToTheLastWaveWithTheSameRowForTheSameSeed) {
  std::string text;
  for (int t = 2; t < 900; t += 2) text += std::to_string(t) + " click 315002 ReviveBtn\n";
  const std::string args =
      "--play 15 --mode OnePlayer --difficulty 3 --opponents 0 --seconds 900 --seed 7 --script '" + Script(text) + "'";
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
  EXPECT_TRUE(a[0]["results"][0]["isWin"].get<bool>());
  EXPECT_GT(a[0]["results"][0]["playerScore"].get<int>(), 0) << "the avatar fired by itself";
  const int deaths = Count(first, "native", "zombie_die");
  const int reviveForms = Count(first, "form_open", "315002");
  EXPECT_GT(deaths, 3);
  EXPECT_EQ(reviveForms, deaths - 3) << "each death after the third asks for a revive";
  EXPECT_TRUE(first.Opened(200003)) << "the banner: the last wave was reached";
  EXPECT_TRUE(first.Opened(1006));
  // More zombies came than the first waves hold.
  EXPECT_GT(Count(first, "entity_show", "ZombieSurvivalZombie.tpl"), 6 + 8 + 10 + 14);
}

TEST_F(ZombieSurvivalProgram, EveryPlayerCountPlaysToAnEndWithScriptedSticks) {
  const char* round[] = {"1 0", "0 1", "-1 0", "0 -1"};
  for (const char* modeName : {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer"}) {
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
    // Once the hearts are gone the players give up.
    for (int t = 20; t < 700; t += 2) text += std::to_string(t) + " click 315002 CloseBtn\n";
    fs::remove_all(dir_ / "save");
    ProgramRun run =
        Start("--play 15 --mode " + mode + " --difficulty 2 --seconds 700 --seed 5 --script '" + Script(text) + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.Of("error").empty());
    auto ends = run.Of("match_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["results"].size(), static_cast<size_t>(humans));
    for (int p = 1; p <= humans; ++p) {
      const std::string line = "script line " + std::to_string((p - 1) * 9 + 1) + ": 'stick' did not apply";
      EXPECT_EQ(run.err.find(line), std::string::npos) << line;
    }
    EXPECT_TRUE(run.Opened(1006));
  }
}

// Four avatars in play, in the window under Xvfb when it is there: the avatars in the seats'
// colours with their bars and guns, zombies, the badges by the corners, the wave strip with its
// hearts, the sticks and the pause button at the bottom centre.
TEST_F(ZombieSurvivalProgram, AMatchPictureShowsAvatarsZombiesBadgesHeartsSticksAndPause) {
  auto image = Picture("--play 15 --mode FourPlayer --difficulty 3 --seconds 9 --seed 7", "zombie.png");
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
    // The avatar's ring and its bar on the field.
    EXPECT_GT(count(100, 250, 620, 1030, seat[s][0], seat[s][1], seat[s][2], 40), 600) << "avatar " << s;
  }
  // The upright badges between each stick and the middle of its edge.
  const int badge[5][3] = {{0, 0, 0}, {450, 1062, 1098}, {270, 196, 222}, {270, 1062, 1098}, {450, 196, 222}};
  for (int s = 1; s <= 4; ++s) {
    const int x = badge[s][0];
    EXPECT_GT(count(x - 30, badge[s][1], x + 30, badge[s][2], seat[s][0], seat[s][1], seat[s][2], 70), 1000)
        << "badge " << s;
  }
  EXPECT_GT(count(300, 100, 420, 135, 221, 46, 68, 60), 150) << "the hearts";
  EXPECT_GT(count(0, 250, 720, 1030, 130, 204, 43, 30), 150) << "zombies";
  EXPECT_GT(count(489, 1049, 689, 1249, 255, 40, 62, 45), 3000) << "seat 1's stick";
  EXPECT_TRUE(near(image->At(360, 1180), 255, 152, 0, 8)) << "the pause button";
}

}  // namespace
