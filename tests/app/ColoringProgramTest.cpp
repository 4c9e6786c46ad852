// Coloring played by the program itself: computer matches from the command line, every mode with
// its humans on their real sticks, and the picture of a match in a window.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace {

class ColoringProgram : public Program {};

TEST_F(ColoringProgram, ComputerPaintersClaimCellsTheMatchEndsAfterSixtySecondsAndASeedRepeatsIt) {
  const std::string args = "--play 17 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 80 --seed 7";
  ProgramRun first = Start(args);
  EXPECT_EQ(first.status, 0);
  EXPECT_TRUE(first.Of("error").empty());
  Played played = OneMatch(first);
  EXPECT_NEAR(played.end - played.start, 60, 0.05);
  ASSERT_EQ(played.results.size(), 4u);
  ExpectRanksInOrder(played.results);
  int previous = 1 << 30;
  for (size_t k = 0; k < 4; ++k) {
    const nlohmann::json& row = played.results[k];
    EXPECT_EQ(row["scoreType"], 0);  // Score
    int score = row["playerScore"];
    EXPECT_LE(score, previous);  // ranked by cells
    previous = score;
    // The idle human holds nothing; each computer painter a good share of the 1410 cells.
    if (row["playerIndex"] == 1) {
      EXPECT_EQ(score, 0);
      EXPECT_EQ(row["playerName"], "Player1");
    } else {
      EXPECT_GT(score, 150);
    }
  }
  // The game-over form follows the end.
  EXPECT_TRUE(first.Opened(1006, played.end));

  fs::remove_all(dir_ / "save");
  ProgramRun second = Start(args);
  EXPECT_EQ(OneMatch(second).results, played.results);
}

TEST_F(ColoringProgram, EveryModeEndsAfterItsTimeWithItsHumansOnTheirSticks) {
  struct Road {
    const char* mode;
    int humans, opponents;
  };
  const Road roads[] = {{"OnePlayer", 1, 1},   {"OnePlayer", 1, 3},   {"TwoPlayer", 2, 0}, {"TwoPlayer", 2, 2},
                        {"ThreePlayer", 3, 0}, {"ThreePlayer", 3, 1}, {"FourPlayer", 4, 0}};
  for (const Road& road : roads) {
    SCOPED_TRACE(std::string(road.mode) + " with " + std::to_string(road.opponents));
    // Each human steers all match long as a person would: from its corner towards the floor's
    // middle, across, back, letting go now and then.
    std::string text;
    const char* ways[4][3] = {{"-0.5 1", "-1 0", "0.5 -1"},
                              {"0.5 -1", "1 0", "-0.5 1"},
                              {"0.5 1", "1 0", "-0.5 -1"},
                              {"-0.5 -1", "-1 0", "0.5 1"}};
    for (int seat = 1; seat <= road.humans; ++seat) {
      for (int k = 0; k < 18; ++k) {
        double t = 4 + 3.2 * k;
        text += std::to_string(t) + " stick " + std::to_string(seat) + " " + ways[seat - 1][k % 3] + "\n";
        text += std::to_string(t + 2.6) + " release " + std::to_string(seat) + "\n";
      }
    }
    fs::remove_all(dir_ / "save");
    ProgramRun run = Start("--play 17 --mode " + std::string(road.mode) + " --difficulty 2 --opponents " +
                           std::to_string(road.opponents) + " --seconds 70 --seed 5 --script '" + Script(text) + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.Of("error").empty()) << run.Of("error")[0].dump();
    Played played = OneMatch(run);
    EXPECT_NEAR(played.end - played.start, 60, 0.05);
    ASSERT_EQ(played.results.size(), static_cast<size_t>(road.humans + road.opponents));
    for (const nlohmann::json& row : played.results) {
      // Every seat painted: the humans on their sticks, the computers on their own.
      EXPECT_GT(row["playerScore"], 20) << row.dump();
    }
  }
  // Two against two is not offered for this game.
  ProgramRun refused = Start("--play 17 --mode TwoPlayerVsTwoPlayer --seconds 5");
  EXPECT_EQ(refused.status, 2);
  EXPECT_TRUE(refused.Of("match_start").empty());
}

TEST_F(ColoringProgram, AMatchPictureShowsSeatColouredStripesThePaintersTheBadgesAndTheClocks) {
  auto image = Picture("--play 17 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 9 --seed 7", "coloring.png");
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width(), 720);
  ASSERT_EQ(image->height(), 1280);
  auto near = [](engine::Color32 c, int r, int g, int b, int slack) {
    return std::abs(c.r - r) < slack && std::abs(c.g - g) < slack && std::abs(c.b - b) < slack;
  };
  const int seats[4][3] = {{255, 40, 62}, {0, 176, 202}, {251, 136, 0}, {143, 227, 86}};
  // Stripes: the computer seats' colours cover a good part of the floor, drawn between the
  // bottom stick's square and its mirror above (x 140..580, rows 294..986).
  for (int seat = 2; seat <= 4; ++seat) {
    int painted = 0;
    for (int y = 294; y < 986; y += 2)
      for (int x = 140; x < 580; x += 2)
        painted += near(image->At(x, y), seats[seat - 1][0], seats[seat - 1][1], seats[seat - 1][2], 6);
    EXPECT_GT(painted, 2000) << "seat " << seat;
  }
  // The painters: seat 1 waits at its spawn point (its disc's rim in its colour), and four painters'
  // faces (the picture's yellow) lie on the floor. The window plays in real time, so where the
  // computers stand differs from run to run, and painters pass through one another: faces may
  // touch or overlap. Each 8-connected patch of the face colour is measured, and counts as many
  // faces as its area needs; a face partly hidden still counts.
  EXPECT_TRUE(near(image->At(523 - 22, 906), 255, 40, 62, 40));
  // The faces in one picture, and the patches they were counted from.
  std::vector<int> patches;
  auto countFaces = [&](const engine::RasterImage& img) {
    patches.clear();
    const int x0 = 140, x1 = 580, y0 = 294, y1 = 986;
    std::vector<char> seen(size_t((x1 - x0) * (y1 - y0)), 0);
    auto face = [&](int x, int y) { return near(img.At(x, y), 255, 202, 40, 12); };
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        if (seen[size_t((y - y0) * (x1 - x0) + (x - x0))] || !face(x, y)) continue;
        int area = 0;
        std::vector<std::pair<int, int>> stack{{x, y}};
        seen[size_t((y - y0) * (x1 - x0) + (x - x0))] = 1;
        while (!stack.empty()) {
          auto [px, py] = stack.back();
          stack.pop_back();
          ++area;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
              int qx = px + dx, qy = py + dy;
              if (qx < x0 || qx >= x1 || qy < y0 || qy >= y1) continue;
              char& s = seen[size_t((qy - y0) * (x1 - x0) + (qx - x0))];
              if (s || !face(qx, qy)) continue;
              s = 1;
              stack.emplace_back(qx, qy);
            }
        }
        patches.push_back(area);
      }
    // A whole face is about 490 pixels; a patch under 30 is a fleck of the palette or of a rim.
    int faces = 0;
    for (int area : patches)
      if (area >= 30) faces += (area + 519) / 520;
    return faces;
  };
  // Two painters can stand on one spot for a moment, and then the picture shows three faces: such
  // a picture is taken again (at most twice), since the window's moment differs from run to run.
  int faces = countFaces(*image);
  for (int retake = 0; retake < 2 && faces != 4; ++retake) {
    auto again =
        Picture("--play 17 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 9 --seed 7", "coloring.png");
    ASSERT_TRUE(again.has_value());
    image = std::move(again);
    faces = countFaces(*image);
  }
  EXPECT_EQ(faces, 4) << ::testing::PrintToString(patches);
  // The badges beside the sticks, in their seats' colours, and the two clocks on the walls.
  const int badges[4][2] = {{450, 1280 - 66}, {270, 66}, {270, 1280 - 66}, {450, 66}};
  for (int seat = 1; seat <= 4; ++seat) {
    engine::Color32 c = image->At(badges[seat - 1][0] - 28, badges[seat - 1][1]);
    EXPECT_GT(c.r + c.g + c.b, 150) << "badge " << seat;
    EXPECT_TRUE(near(c, seats[seat - 1][0], seats[seat - 1][1], seats[seat - 1][2], 60)) << "badge " << seat;
  }
  // Between each clock's stopwatch and its seconds: the dark pill.
  for (auto [x, y] : {std::pair{365, 160}, {355, 1280 - 160}}) {
    EXPECT_TRUE(near(image->At(x, y), 44, 49, 65, 12)) << "clock at " << y;
  }
}

}  // namespace
