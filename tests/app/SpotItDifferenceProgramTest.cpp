// SpotItDifference played by the program itself: the idle person's fall in round 0 and its seed,
// every mode played to its end by people on sticks, packages without pictures, and the picture of
// a round in a window.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace {

class SpotItDifferenceProgram : public Program {
 protected:
  // A copy of the data folder whose picture table is `rows` (after the table's header).
  std::string DataWithPictures(const std::string& rows) {
    fs::remove_all(dir_ / "data");
    fs::copy(VORN_SOURCE_DATA_DIR, dir_ / "data", fs::copy_options::recursive);
    std::ofstream(dir_ / "data" / "DataTables" / "Txt" / "SpotItDifference.txt")
        << "#\tId\tName\tDesc\tIcon\tContent\n#\tint\tstring\tstring\tstring\tint[]\n#\tpackage id\tname\t"
           "description\ticon\tpictures\n"
        << rows;
    return (dir_ / "data").string();
  }
};

TEST_F(SpotItDifferenceProgram, TheIdlePersonFallsAtTheEndOfRoundZeroTheStandingRankFirstAndASeedRepeatsIt) {
  const std::string args = "--play 8 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 40 --seed 7";
  ProgramRun run = Start(args);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.Of("error").empty());
  ASSERT_EQ(run.Of("match_start").size(), 1u);
  const double start = run.Of("match_start")[0]["t"];
  // The person never moves from its corner of the middle area: out when round 0's clock ends.
  bool personFell = false;
  for (const auto& fall : run.Of("spot_fall")) {
    EXPECT_EQ(fall["round"], 0);
    if (fall["seat"] == 1) {
      personFell = true;
      EXPECT_NEAR(double(fall["t"]) - start, 10, 0.05);
    }
  }
  EXPECT_TRUE(personFell);
  ASSERT_EQ(run.Of("match_end").size(), 1u);
  const nlohmann::json end = run.Of("match_end")[0];
  EXPECT_NEAR(double(end["t"]) - start, 10.7, 0.05);
  std::vector<int> fallen;
  for (const auto& fall : run.Of("spot_fall")) fallen.push_back(fall["seat"]);
  ASSERT_EQ(end["results"].size(), 4u);
  for (const auto& row : end["results"]) {
    const bool out = std::find(fallen.begin(), fallen.end(), int(row["playerIndex"])) != fallen.end();
    EXPECT_EQ(row["rankid"], out ? 2 : 1) << row;
    EXPECT_EQ(row["isWin"], !out) << row;
  }
  // The game-over form 2 s after the end.
  bool over = false;
  for (const auto& open : run.Of("form_open")) {
    if (open["id"] != 1006) continue;
    over = true;
    EXPECT_NEAR(double(open["t"]) - double(end["t"]), 2, 0.05);
  }
  EXPECT_TRUE(over);
  // The same seed: the same rounds, falls and rows.
  fs::remove_all(dir_ / "save");
  ProgramRun again = Start(args);
  EXPECT_EQ(again.Of("spot_fall"), run.Of("spot_fall"));
  ASSERT_EQ(again.Of("match_end").size(), 1u);
  EXPECT_EQ(again.Of("match_end")[0]["results"], end["results"]);
}

TEST_F(SpotItDifferenceProgram, EveryModePlaysToAnEndWithPeopleOnTheirSticks) {
  // Every person walks off its corner in a direction of its own, then lets go.
  const std::string script = Script(
      "3.3 stick 1 1 0\n3.3 stick 2 -1 0\n3.3 stick 3 0 -1\n3.3 stick 4 0 1\n"
      "3.9 release 1\n4.2 release 2\n4.5 release 3\n4.8 release 4\n");
  struct Road {
    const char* mode;
    int people, opponents;
  };
  const Road roads[] = {{"OnePlayer", 1, 1},   {"OnePlayer", 1, 3},   {"TwoPlayer", 2, 0}, {"TwoPlayer", 2, 2},
                        {"ThreePlayer", 3, 0}, {"ThreePlayer", 3, 1}, {"FourPlayer", 4, 0}};
  for (const Road& road : roads) {
    SCOPED_TRACE(std::string(road.mode) + " with " + std::to_string(road.opponents));
    fs::remove_all(dir_ / "save");
    ProgramRun run = Start("--play 8 --mode " + std::string(road.mode) + " --difficulty 2 --opponents " +
                           std::to_string(road.opponents) + " --seconds 100 --seed 3 --script '" + script + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.Of("error").empty());
    ASSERT_EQ(run.Of("match_end").size(), 1u);
    const nlohmann::json results = run.Of("match_end")[0]["results"];
    ASSERT_EQ(results.size(), static_cast<size_t>(road.people + road.opponents));
    EXPECT_TRUE(run.Opened(1006));
  }
  // Two against two is not offered for this game.
  ProgramRun refused = Start("--play 8 --mode TwoPlayerVsTwoPlayer --seconds 5");
  EXPECT_EQ(refused.status, 2);
  EXPECT_TRUE(refused.Of("match_start").empty());
}

TEST_F(SpotItDifferenceProgram, PackagesWithoutAPictureAreAnErrorAToastAndTheGameList) {
  // Rows whose pictures have no sprites (0 is an empty piece of the list): no picture at all.
  fs::remove_all(dir_ / "save");
  ProgramRun run = Start("--play 8 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 5 --data '" +
                         DataWithPictures("\t1\tAnimals\ta\ticon_1\t0,-4\n\t2\tFruit\tf\ticon_2\t,\n") + "'");
  EXPECT_EQ(run.status, 1);  // logged as an error
  bool named = false;
  for (const auto& e : run.Of("error"))
    named = named || e.value("message", "").find("SpotItDifference: the selected packages") != std::string::npos;
  EXPECT_TRUE(named) << run.err;
  ASSERT_EQ(run.Of("toast").size(), 1u);
  EXPECT_EQ(run.Of("toast")[0]["text"], "Spot the Difference cannot be played: no picture package is ready.");
  EXPECT_TRUE(run.Of("match_start").empty());
  EXPECT_FALSE(run.Opened(200002));  // no sticks
  EXPECT_EQ(run.Of("procedure").back()["name"], "ProcedureMain");
}

TEST_F(SpotItDifferenceProgram, ARoundsPictureShowsTheTilesTheMiddlePictureTheClockFourFiguresTheSticksAndPause) {
  auto image = Picture("--play 8 --mode FourPlayer --difficulty 3 --seconds 6 --seed 7", "spot.png");
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width(), 720);
  ASSERT_EQ(image->height(), 1280);
  auto near = [](engine::Color32 c, int r, int g, int b, int slack) {
    return std::abs(c.r - r) < slack && std::abs(c.g - g) < slack && std::abs(c.b - b) < slack;
  };
  auto count = [&](int x0, int y0, int x1, int y1, int r, int g, int b, int slack) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += near(image->At(x, y), r, g, b, slack);
    return n;
  };
  // The tiles of both versions over the floor, and the middle frame with its picture.
  const int warm = count(100, 270, 620, 1010, 255, 231, 168, 30);
  const int cool = count(100, 270, 620, 1010, 159, 216, 255, 30) + count(100, 270, 620, 1010, 255, 208, 208, 30) +
                   count(100, 270, 620, 1010, 184, 240, 176, 30);
  EXPECT_GT(warm + cool, 60000);
  EXPECT_GT(count(230, 560, 490, 720, 46, 58, 87, 20), 5000) << "the middle frame";
  // The clock's white digits above and below the middle picture.
  EXPECT_GT(count(310, 555, 410, 585, 255, 255, 255, 40), 40);
  EXPECT_GT(count(310, 695, 410, 725, 255, 255, 255, 40), 40);
  // Each figure on its corner of the middle area in its seat's colour: 1 bottom right, 2 top
  // left, 3 bottom left, 4 top right.
  const int seats[4][3] = {{255, 40, 62}, {0, 176, 202}, {251, 136, 0}, {143, 227, 86}};
  const int corners[4][2] = {{472, 695}, {248, 583}, {248, 695}, {472, 583}};
  for (int seat = 1; seat <= 4; ++seat) {
    const int* c = seats[seat - 1];
    const int x = corners[seat - 1][0], y = corners[seat - 1][1];
    EXPECT_GT(count(x - 25, y - 25, x + 25, y + 25, c[0], c[1], c[2], 40), 200) << "figure " << seat;
  }
  // The four sticks in the corners and the pause button at the bottom's middle.
  EXPECT_GT(count(500, 1060, 690, 1250, 255, 40, 62, 50), 3000);
  EXPECT_GT(count(30, 30, 230, 230, 0, 176, 202, 50), 3000);
  EXPECT_GT(count(310, 1170, 410, 1260, 255, 150, 0, 60), 2000);
}

}  // namespace
