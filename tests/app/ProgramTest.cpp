// Runs the program itself, headless, and reads its trace lines.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "framework/DefaultSettingHelper.h"
#include "match/kit/GameDescriptor.h"

namespace {

TEST_F(Program, StartsUpToTheHomeForm) {
  ProgramRun run = Start("--seconds 3");
  EXPECT_EQ(run.status, 0);
  std::vector<std::string> procedures;
  for (auto& p : run.Of("procedure")) procedures.push_back(p["name"]);
  EXPECT_EQ(procedures, (std::vector<std::string>{"ProcedureLaunch", "ProcedureSplash", "ProcedureCheckVersion",
                                                  "ProcedurePreload", "ProcedureInitData", "ProcedureMain"}));
  auto opened = run.Of("form_open");
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened[0]["id"], 1001);
  EXPECT_TRUE(run.Of("error").empty());
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines.front()["ev"], "start");
  EXPECT_EQ(run.lines.back()["ev"], "end");
}

TEST_F(Program, PlaysFromTheHomeFormThroughAMatchAndBackToTheGameList) {
  std::string script = Script(
      "1.5 click 1001 PlayButton1\n"
      "2.0 click 1002 List/Game1/DifficultyBtn\n"
      "2.5 click 1004 PlayBtn\n"
      "6.0 touch 1\n6.3 touch 1\n6.6 touch 1\n7.0 touch 1\n8.0 touch 1\n"
      "40 click 1006 QuitBtn\n"
      "40.5 click 1012 CancelButton\n"
      "41 click 1002 ReturnBtn\n"
      "41.5 click 1001 AchievementButton\n");
  ProgramRun run = Start("--seconds 43 --seed 3 --script '" + script + "'");
  EXPECT_EQ(run.status, 0);
  auto starts = run.Of("match_start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0]["gameID"], 1);
  EXPECT_EQ(starts[0]["mode"], "OnePlayer");
  auto ends = run.Of("match_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_FALSE(ends[0]["results"].empty());
  std::vector<int> forms;
  for (auto& f : run.Of("form_open")) forms.push_back(f["id"]);
  // Home, game list, difficulty, then in the match the game-over form, then the game list again.
  ASSERT_GE(forms.size(), 4u);
  EXPECT_EQ(forms[0], 1001);
  EXPECT_EQ(forms[1], 1002);
  EXPECT_EQ(forms[2], 1004);
  auto over = std::find(forms.begin(), forms.end(), 1006);
  ASSERT_NE(over, forms.end());
  // After quitting: the review prompt (a fresh installation's first quit), the game list again,
  // back to the home form, then the achievement form, whose statistics panel counts the match.
  EXPECT_EQ(std::vector<int>(over + 1, forms.end()), (std::vector<int>{1012, 1002, 1001, 1013}));
  EXPECT_EQ(run.Of("procedure").back()["name"], "ProcedureMain");
  // Leaving the match closes its forms: controller, win banner and the game's HUD.
  for (int id : {200001, 200003, 301001}) {
    auto count = [&](const char* ev) {
      int n = 0;
      for (auto& f : run.Of(ev)) n += f["id"] == id;
      return n;
    };
    EXPECT_GE(count("form_open"), 1) << id;
    EXPECT_EQ(count("form_close"), count("form_open")) << id;
  }
  Vorn::DefaultSettingHelper store((dir_ / "save").string());
  store.Load();
  EXPECT_EQ(store.GetInt("PlayerGameCountKey", 0), 1);
}

// A player with a mouse in the 720 x 1280 window, for every player count: home, the count, Revolver
// Duel's difficulty button, play, pause, continue, the seats tapping until the match ends, then
// quit from the results back to the game list, answering the review prompt of a first quit
// "later". Every press is a tap at what it shows: a tap that
// something else would take fails the run. The seats tap at their own steady rates; a first run
// finds when the match ends, so the road stops tapping once the results cover the seats.
TEST_F(Program, EveryPlayerCountPlaysFromTheHomeFormThroughAMatchToTheGameList) {
  struct Road {
    const char* mode;
    int homeButton;
    std::vector<double> tapEvery;  // seconds between a seat's taps, for its human players
  };
  const Road roads[] = {{"OnePlayer", 1, {1.1}},
                        {"TwoPlayer", 2, {2.3, 2.0}},
                        {"ThreePlayer", 3, {}},
                        {"FourPlayer", 4, {2.3, 1.9, 2.9, 3.1}},
                        {"TwoPlayerVsTwoPlayer", 5, {2.3, 1.9, 2.9, 3.1}}};
  for (const Road& road : roads) {
    SCOPED_TRACE(road.mode);
    auto script = [&](double tapUntil, double quitAt) {
      std::string text = "1.5 click 1001 PlayButton" + std::to_string(road.homeButton) +
                         "\n2.0 click 1002 List/Game1/DifficultyBtn\n2.5 click 1004 PlayBtn\n"
                         "7.0 click 200001 PauseBtn\n8.0 click 1003 ContinueBtn\n";
      for (size_t k = 0; k < road.tapEvery.size(); ++k)
        for (double t = 9.0 + 0.05 * static_cast<double>(k + 1); t < tapUntil; t += road.tapEvery[k])
          text += std::to_string(t) + " touch " + std::to_string(k + 1) + "\n";
      if (quitAt > 0)
        text += std::to_string(quitAt) + " click 1006 QuitBtn\n" + std::to_string(quitAt + 1) +
                " click 1012 CancelButton\n";
      return Script(text);
    };
    fs::remove_all(dir_ / "save");
    ProgramRun probe = Start("--seconds 150 --seed 3 --script '" + script(150, 0) + "'");
    ASSERT_EQ(probe.Of("match_end").size(), 1u);
    const double end = probe.Of("match_end")[0]["t"];
    // Taps go on while the win banner shows; the results open two seconds after the end.
    fs::remove_all(dir_ / "save");
    ProgramRun run =
        Start("--seconds " + std::to_string(end + 7) + " --seed 3 --script '" + script(end + 1, end + 4) + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.Of("error").empty()) << run.Of("error")[0].dump();
    ASSERT_EQ(run.Of("match_start").size(), 1u);
    EXPECT_EQ(run.Of("match_start")[0]["mode"], road.mode);
    EXPECT_EQ(run.Of("match_end").size(), 1u);
    std::vector<int> forms;
    for (auto& f : run.Of("form_open")) forms.push_back(f["id"]);
    // Home, list, difficulty; the match's controller, countdown and HUD; pause; the win banner and
    // the results; the review prompt over the game list.
    EXPECT_EQ(forms, (std::vector<int>{1001, 1002, 1004, 200001, 200011, 301001, 1003, 200003, 1006, 1012, 1002}));
    auto closed = run.Of("form_close");
    ASSERT_FALSE(closed.empty());
    EXPECT_EQ(closed.back()["id"], 1012);
    EXPECT_EQ(run.Of("procedure").back()["name"], "ProcedureMain");
  }
}

TEST_F(Program, AClickOnAButtonThatSomethingCoversFailsTheRun) {
  // Half a second in, the splash still lies over the home form.
  ProgramRun run = Start("--seconds 2 --script '" + Script("0.5 click 1001 PlayButton1\n") + "'");
  EXPECT_EQ(run.status, 1);
  auto errors = run.Of("error");
  ASSERT_FALSE(errors.empty());
  const std::string message = errors[0]["message"];
  EXPECT_NE(message.find("HomeView/PlayButton1 at (215, 680) lands on Builtin/LoadingLayer"), std::string::npos)
      << message;
  for (auto& f : run.Of("form_open")) EXPECT_NE(f["id"], 1002);
}

TEST_F(Program, AComputerMatchWithTheSameSeedGivesTheSameResults) {
  // Within the match clock (120 s) and the countdown.
  const std::string args = "--play 1 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 130 --seed 7";
  auto [first, second] = StartTwice(args);
  auto a = first.Of("match_end"), b = second.Of("match_end");
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(a[0]["results"], b[0]["results"]);
  EXPECT_EQ(a[0]["results"].size(), 4u);
  EXPECT_EQ(first.Of("match_start")[0]["opponents"], 3);
}

TEST_F(Program, AMatchPictureShowsTheRingAndThePauseButton) {
  auto image = Picture("--play 1 --mode FourPlayer --difficulty 1 --seconds 5", "match.png");
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width(), 720);
  ASSERT_EQ(image->height(), 1280);
  auto near = [](engine::Color32 c, int r, int g, int b) {
    return std::abs(c.r - r) < 8 && std::abs(c.g - g) < 8 && std::abs(c.b - b) < 8;
  };
  // The ring at its left and lowest points, the floor above it, the pause button's picture below
  // (an orange tile with two white bars).
  EXPECT_TRUE(near(image->At(45, 640), 140, 102, 64));
  EXPECT_TRUE(near(image->At(360, 954), 140, 102, 64));
  EXPECT_TRUE(near(image->At(360, 100), 48, 77, 120));
  EXPECT_TRUE(near(image->At(360, 1180), 255, 152, 0));
  EXPECT_TRUE(near(image->At(345, 1180), 250, 250, 250));
}

// SlapTheFace from the command line: the computers pick kinds and slap as they come under their
// pointers, seats go out, the results open; the same seed plays the same match.
TEST_F(Program, SlapTheFaceComputersSlapUntilOneSeatIsLeftAndTheSameSeedRepeatsTheMatch) {
  // The match ends about 13 s in and the results open 2 s later.
  const std::string args = "--play 9 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 30 --seed 7";
  auto [first, second] = StartTwice(args);
  EXPECT_EQ(first.status, 0);
  EXPECT_TRUE(first.Of("error").empty());
  std::set<std::string> kinds;
  std::set<int> slappers;
  for (auto& slap : first.Of("slap")) {
    kinds.insert(slap["kind"].get<std::string>());
    slappers.insert(slap["seat"].get<int>());
  }
  EXPECT_GE(kinds.size(), 3u);
  EXPECT_TRUE(slappers.count(2) && slappers.count(3) && slappers.count(4));  // the computers
  auto ends = first.Of("match_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["results"].size(), 4u);
  EXPECT_TRUE(first.Opened(1006));
  ASSERT_EQ(second.Of("match_end").size(), 1u);
  EXPECT_EQ(ends[0]["results"], second.Of("match_end")[0]["results"]);
  EXPECT_EQ(first.Of("slap"), second.Of("slap"));
}

// Every mode the game list offers SlapTheFace in, with each of its computer counts, ends with the
// people's seats touching their buttons at steady rates; a first run finds when the match ends, so
// the seats stop touching once the results cover their buttons. One test per road, so that they
// run side by side.
struct SlapRoad {
  const char* mode;
  int people;
  int computers;
};

void PrintTo(const SlapRoad& road, std::ostream* os) { *os << road.mode << " with " << road.computers << " computers"; }

class SlapTheFaceRoad : public Program, public ::testing::WithParamInterface<SlapRoad> {};

TEST_P(SlapTheFaceRoad, EndsWithItsSeatsTouching) {
  const SlapRoad road = GetParam();
  auto run = [&](double touchUntil, double seconds) {
    std::string text;
    for (int seat = 1; seat <= road.people; ++seat)
      for (double t = 3.3 + 0.05 * seat; t < touchUntil; t += 0.55 + 0.12 * seat)
        text += std::to_string(t) + " touch " + std::to_string(seat) + "\n";
    fs::remove_all(dir_ / "save");
    return Start(std::string("--play 9 --mode ") + road.mode + " --difficulty 2 --opponents " +
                 std::to_string(road.computers) + " --seconds " + std::to_string(seconds) + " --seed 3 --script '" +
                 Script(text) + "'");
  };
  // These matches end 15 to 40 s in.
  ProgramRun probe = run(60, 60);
  ASSERT_EQ(probe.Of("match_end").size(), 1u);
  const double end = probe.Of("match_end")[0]["t"];
  ProgramRun played = run(end + 1, end + 3);
  EXPECT_EQ(played.status, 0);
  EXPECT_TRUE(played.Of("error").empty()) << played.Of("error")[0].dump();
  auto ends = played.Of("match_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["results"].size(), static_cast<size_t>(road.people + road.computers));
  std::set<int> people;
  for (auto& slap : played.Of("slap"))
    if (slap["seat"].get<int>() <= road.people) people.insert(slap["seat"].get<int>());
  EXPECT_EQ(people.size(), static_cast<size_t>(road.people));  // every person's touches slapped
}

INSTANTIATE_TEST_SUITE_P(EveryMode, SlapTheFaceRoad,
                         ::testing::Values(SlapRoad{"OnePlayer", 1, 1}, SlapRoad{"OnePlayer", 1, 2},
                                           SlapRoad{"OnePlayer", 1, 3}, SlapRoad{"TwoPlayer", 2, 0},
                                           SlapRoad{"TwoPlayer", 2, 1}, SlapRoad{"TwoPlayer", 2, 2},
                                           SlapRoad{"ThreePlayer", 3, 0}, SlapRoad{"ThreePlayer", 3, 1},
                                           SlapRoad{"FourPlayer", 4, 0}),
                         [](const ::testing::TestParamInfo<SlapRoad>& info) {
                           return std::string(info.param.mode) + "With" + std::to_string(info.param.computers);
                         });

// In the window (under Xvfb when it is there): the four slappers round the table, the four seats'
// items with their bars and full hit points, the buttons and the pause button.
TEST_F(Program, ASlapTheFacePictureShowsTheSlappersTheirBarsAndThePauseButton) {
  auto image = Picture("--play 9 --mode FourPlayer --difficulty 1 --seconds 5", "slap.png");
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width(), 720);
  ASSERT_EQ(image->height(), 1280);
  auto near = [](engine::Color32 c, int r, int g, int b, int slack) {
    return std::abs(c.r - r) < slack && std::abs(c.g - g) < slack && std::abs(c.b - b) < slack;
  };
  auto text = [](engine::Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
  };
  // A bar's band is read at both its edges: the window runs on the clock, so the white pointer
  // may stand anywhere, but it is narrower than a band and covers at most one edge.
  struct Spot {
    const char* what;
    int x, y;
    int r, g, b;
    int slack;
    int otherX = -1;
  };
  const Spot spots[] = {
      {"slapper 1", 517, 808, 255, 40, 62, 60},
      {"slapper 2", 202, 472, 0, 176, 202, 60},
      {"slapper 3", 202, 808, 251, 136, 0, 60},
      {"slapper 4", 517, 472, 143, 227, 86, 60},
      {"hit points 1", 455, 912, 255, 40, 62, 70},
      {"hit points 2", 265, 368, 0, 176, 202, 70},
      {"hit points 3", 265, 912, 251, 136, 0, 70},
      {"hit points 4", 455, 368, 143, 227, 86, 70},
      {"bar 1, its Red end", 373, 878, 230, 56, 54, 40, 383},
      {"bar 3, its Green middle", 259, 878, 66, 189, 77, 40, 270},
      {"the table", 360, 640, 138, 90, 50, 40},
      {"the pause button", 360, 1180, 255, 152, 0, 10},
  };
  for (const Spot& spot : spots) {
    engine::Color32 c = image->At(spot.x, spot.y);
    bool seen = near(c, spot.r, spot.g, spot.b, spot.slack);
    std::string read = text(c);
    if (spot.otherX >= 0) {
      engine::Color32 other = image->At(spot.otherX, spot.y);
      seen |= near(other, spot.r, spot.g, spot.b, spot.slack);
      read += " and " + text(other);
    }
    EXPECT_TRUE(seen) << spot.what << ": " << read;
  }
}

// ArcheryMaster against the Hard computer, the human archer pulled back by the same stick every
// 4 s: the computer aims by its Hard table each round, arrows hit, one archer dies, the game-over
// form opens with the rows; all of it the same for the same seed.
TEST_F(Program, ArcheryMasterAgainstTheHardComputerPlaysToADeathTheSameForTheSameSeed) {
  std::string lines;
  for (double t = 5; t < 300; t += 4)
    lines += std::to_string(t) + " stick 1 -0.7 -0.5\n" + std::to_string(t + 0.5) + " release 1\n";
  const std::string args =
      "--play 2 --mode OnePlayer --difficulty 3 --opponents 1 --seconds 300 --seed 7 --script '" + Script(lines) + "'";
  auto [first, second] = StartTwice(args);
  EXPECT_EQ(first.status, 0);
  EXPECT_TRUE(first.Of("error").empty());
  auto aims = first.Of("archery_aim");
  ASSERT_FALSE(aims.empty());
  for (auto& aim : aims) {
    EXPECT_EQ(aim["seat"], 2);
    EXPECT_EQ(aim["level"], 3);
  }
  int hits = 0;
  for (auto& hit : first.Of("archery_hit")) hits += hit["part"] != "None";
  EXPECT_GT(hits, 0);
  auto ends = first.Of("match_end");
  ASSERT_EQ(ends.size(), 1u);
  ASSERT_EQ(ends[0]["results"].size(), 2u);
  EXPECT_EQ(ends[0]["results"][0]["rankid"], 2);
  EXPECT_EQ(ends[0]["results"][1]["rankid"], 1);
  EXPECT_TRUE(first.Opened(1006));
  EXPECT_EQ(first.Of("archery_hit"), second.Of("archery_hit"));
  ASSERT_EQ(second.Of("match_end").size(), 1u);
  EXPECT_EQ(second.Of("match_end")[0]["results"], ends[0]["results"]);
}

// Both seats of a two-player duel by script, each pulled back to reach the other archer from the
// seat points the first run traces, and the Extra duel: both play to their end.
TEST_F(Program, ArcheryMasterTwoPlayerAndExtraDuelsPlayToTheirEnd) {
  auto field = Start("--play 2 --mode TwoPlayer --seconds 1 --seed 5").Of("archery_field");
  ASSERT_EQ(field.size(), 1u);
  auto seat = [&](int k) { return std::pair<double, double>(field[0]["seats"][k][0], field[0]["seats"][k][1]); };
  // The slowest push from a seat's bow to the other archer's body, as a stick: minus the push over
  // a full drag (6.3 units at 5 per unit).
  auto stick = [](std::pair<double, double> from, std::pair<double, double> to, double side) {
    double bx = 0, by = 0;
    for (double t = 0.8; t <= 6; t += 0.05) {
      const double vx = (to.first - from.first - side * 0.45) / t,
                   vy = (to.second + 0.05 - from.second - 0.3 + 4 * t * t) / t;
      if ((bx == 0 && by == 0) || vx * vx + vy * vy < bx * bx + by * by) bx = vx, by = vy;
    }
    return std::to_string(-bx / 31.5) + " " + std::to_string(-by / 31.5);
  };
  const std::string one = stick(seat(0), seat(1), 1), two = stick(seat(1), seat(0), -1);
  std::string lines;
  for (double t = 5; t < 200; t += 4) {
    lines += std::to_string(t) + " stick 1 " + one + "\n" + std::to_string(t + 0.3) + " stick 2 " + two + "\n" +
             std::to_string(t + 0.5) + " release 1\n" + std::to_string(t + 0.7) + " release 2\n";
  }
  fs::remove_all(dir_ / "save");
  ProgramRun duel = Start("--play 2 --mode TwoPlayer --seconds 200 --seed 5 --script '" + Script(lines) + "'");
  EXPECT_EQ(duel.status, 0);
  ASSERT_EQ(duel.Of("match_end").size(), 1u);
  EXPECT_EQ(duel.Of("match_start")[0]["mode"], "TwoPlayer");
  int bySeat[3] = {0, 0, 0};
  for (auto& hit : duel.Of("archery_hit")) bySeat[hit["seat"].get<int>()] += hit["part"] != "None";
  EXPECT_GT(bySeat[1], 0);
  EXPECT_GT(bySeat[2], 0);

  std::string pulls;
  for (double t = 5; t < 200; t += 4)
    pulls += std::to_string(t) + " stick 1 -0.7 -0.5\n" + std::to_string(t + 0.5) + " release 1\n";
  fs::remove_all(dir_ / "save");
  ProgramRun extra = Start("--play 2 --mode OnePlayer --difficulty 4 --opponents 1 --seconds 200 --seed 3 --script '" +
                           Script(pulls) + "'");
  EXPECT_EQ(extra.status, 0);
  ASSERT_EQ(extra.Of("match_end").size(), 1u);
  EXPECT_EQ(extra.Of("match_start")[0]["difficulty"], 4);
}

TEST_F(Program, AnArcheryMasterPictureShowsBothSeatsWithTheirArcherAnAimAnArrowTheCuesAndThePauseButton) {
  // The human's drag is released at 5.6 s: both arrows have just left, the dots of that drag stay
  // as its ghost, each camera follows its arrow.
  auto image = Picture("--play 2 --mode OnePlayer --difficulty 3 --opponents 1 --seconds 5.68 --seed 7 --script '" +
                           Script("5.0 stick 1 -0.7 -0.5\n5.6 release 1\n") + "'",
                       "archery.png");
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width(), 720);
  ASSERT_EQ(image->height(), 1280);
  auto near = [](engine::Color32 c, int r, int g, int b, int slack) {
    return std::abs(c.r - r) < slack && std::abs(c.g - g) < slack && std::abs(c.b - b) < slack;
  };
  // Pixels of a colour in a half of the screen (0 the upper, player 2's; 1 the lower, player 1's).
  auto count = [&](int half, int r, int g, int b, int slack = 10) {
    int n = 0;
    for (int y = half * 640; y < half * 640 + 640; ++y)
      for (int x = 0; x < 720; ++x) n += near(image->At(x, y), r, g, b, slack);
    return n;
  };
  for (int half : {0, 1}) {
    SCOPED_TRACE(half == 0 ? "player 2's view" : "player 1's view");
    EXPECT_GT(count(half, 124, 196, 238, 24), 720 * 640 / 5) << "sky";
    EXPECT_GT(count(half, 92, 178, 66, 16) + count(half, 133, 92, 51, 30), 2000) << "grass or ground";
    EXPECT_GT(count(half, 76, 217, 100, 16), 300) << "an HP bar";
    EXPECT_GT(count(half, 139, 90, 43, 30), 40) << "an arrow";
    EXPECT_GT(count(half, 190, 225, 246, 14), 60) << "the dots of the aim just released";
    EXPECT_GT(count(half, 255, 255, 255, 8), 150) << "a cue's distance";
  }
  EXPECT_TRUE(near(image->At(655, 640), 255, 152, 0, 8)) << "the pause button";
}

// The lead that ends a VovOridavudor match, as its packaged tuning sets it.
constexpr int kVovOridavudorLead = 150;

TEST_F(Program, AVovOridavudorComputerMatchAimsSplitsAndEndsTheSameForTheSameSeed) {
  const std::string args = "--play 3 --mode OnePlayer --difficulty 3 --opponents 1 --seconds 60 --seed 7";
  auto [first, second] = StartTwice(args);
  ASSERT_EQ(first.status, 0) << first.err;
  auto a = first.Of("match_end"), b = second.Of("match_end");
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(a[0]["results"], b[0]["results"]);
  EXPECT_EQ(a[0]["teamIndex"], 2);
  const auto& rows = a[0]["results"];
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]["playerIndex"], 1);
  EXPECT_GE(rows[1]["playerScore"].get<int>() - rows[0]["playerScore"].get<int>(), kVovOridavudorLead);
  // The Hard computer's volleys are aimed at its first gate, the soldiers split and arrive.
  auto aims = first.Of("computer_aim");
  ASSERT_FALSE(aims.empty());
  for (auto& aim : aims) EXPECT_EQ(aim["side"], 2);
  EXPECT_TRUE(aims[0]["aimed"].get<bool>());
  EXPECT_EQ(first.Of("volley").size(), second.Of("volley").size());
  EXPECT_GT(rows[1]["playerScore"].get<int>(), 5 * static_cast<int>(first.Of("volley").size()));
  EXPECT_TRUE(first.Opened(1006));
}

TEST_F(Program, VovOridavudorMatchesEndWithTheKingsScriptedByTheirPads) {
  // Side 1 aims up the field across a fan of directions and shoots as soon as it may; side 2 (a
  // person's in a two-player match) aims down it at every fourth turn.
  std::string text;
  const char* xs[] = {"-0.6", "-0.3", "0", "0.3", "0.6"};
  for (int i = 0; i < 210; ++i) {
    const double t = 3.5 + 0.7 * i;
    text += std::to_string(t) + " stick 1 " + xs[i % 5] + " 1\n";
    if (i % 4 == 0) text += std::to_string(t + 0.1) + " stick 2 " + xs[(2 * i) % 5] + " -1\n";
    text += std::to_string(t + 0.3) + " release 1\n";
    if (i % 4 == 0) text += std::to_string(t + 0.4) + " release 2\n";
  }
  const std::string script = Script(text);
  for (const char* mode : {"OnePlayer --difficulty 2 --opponents 1", "TwoPlayer"}) {
    fs::remove_all(dir_ / "save");
    ProgramRun run =
        Start("--play 3 --mode " + std::string(mode) + " --seconds 160 --seed 1 --script '" + script + "'");
    EXPECT_EQ(run.status, 0) << mode << run.err;
    EXPECT_TRUE(run.Of("error").empty()) << mode;
    ASSERT_EQ(run.Of("match_end").size(), 1u) << mode;
    int side1 = 0, side2 = 0;
    for (auto& v : run.Of("volley")) (v["side"] == 1 ? side1 : side2) += 1;
    EXPECT_GT(side1, 3) << mode;
    // The computer's volleys split further and take longer to leave the field than the pads'.
    EXPECT_GT(side2, std::string(mode) == "TwoPlayer" ? 3 : 1) << mode;
  }
}

TEST_F(Program, AVovOridavudorPictureShowsTheFieldItsPiecesAndThePauseButton) {
  // Side 1's volley is on the field while side 2's finger aims; script times are game time, so a
  // slow window (a sanitizer build) shows the same moment.
  auto image = Picture("--play 3 --mode TwoPlayer --seconds 7 --seed 7 --script '" +
                           Script("4.5 stick 1 0.2 1\n4.6 release 1\n4.8 stick 2 -0.4 -1\n") + "'",
                       "vov.png");
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width(), 720);
  ASSERT_EQ(image->height(), 1280);
  auto near = [](engine::Color32 c, int r, int g, int b) {
    return std::abs(c.r - r) < 10 && std::abs(c.g - g) < 10 && std::abs(c.b - b) < 10;
  };
  // Pixels in columns [left, right) and rows [top, bottom) (row 0 at the top) that pass `is`.
  auto count = [&](int left, int right, int top, int bottom, const std::function<bool(engine::Color32)>& is) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += is(image->At(x, y));
    return n;
  };
  auto colour = [&](int r, int g, int b) { return [&near, r, g, b](engine::Color32 c) { return near(c, r, g, b); }; };
  EXPECT_TRUE(near(image->At(20, 640), 193, 216, 193));            // theme 1's background beside the field
  EXPECT_TRUE(near(image->At(58, 1222), 255, 152, 0));             // the pause button's tile
  EXPECT_GT(count(0, 720, 1150, 1280, colour(255, 40, 62)), 300);  // side 1's king (and its badge)
  EXPECT_GT(count(0, 720, 0, 120, colour(0, 176, 202)), 300);      // side 2's king (and its badge)
  EXPECT_GT(count(0, 720, 150, 1130, colour(255, 213, 79)), 150);  // the princess
  EXPECT_GT(count(0, 720, 150, 1130, colour(255, 40, 62)), 100);   // side 1's soldiers
  EXPECT_GT(count(0, 720, 0, 1280, colour(102, 187, 106)) + count(0, 720, 0, 1280, colour(66, 165, 245)),
            2000);                                                 // "X2" and "X3" gates
  EXPECT_GT(count(0, 720, 150, 1130, colour(141, 110, 99)), 100);  // the level's bars
  // Side 2's aim line, down and a little left from its king.
  EXPECT_GT(count(250, 400, 110, 300, [](engine::Color32 c) { return c.r < 150 && c.b > 150 && c.b - c.r > 60; }), 200);
}

TEST_F(Program, MenusKeepTheChosenVolumeAndTheDailyTasksAcrossRuns) {
  // Once the splash has gone: achievements and back, then the settings form: its volume slider
  // spans x 100..620 at y 720 (520 px wide, centred 80 px above the screen's centre); a tap at a
  // quarter, then OK.
  std::string script = Script(
      "1.5 click 1001 AchievementButton\n"
      "2.0 click 1013 CloseButton\n"
      "2.5 click 1001 SettingButton\n"
      "3.0 tap 230 720\n"
      "3.5 click 1005 OKButton\n");
  ProgramRun first = Start("--seconds 5 --script '" + script + "'");
  EXPECT_EQ(first.status, 0);
  std::vector<int> forms;
  for (auto& f : first.Of("form_open")) forms.push_back(f["id"]);
  EXPECT_EQ(forms, (std::vector<int>{1001, 1013, 1001, 1005}));
  auto read = [&] {
    Vorn::DefaultSettingHelper store((dir_ / "save").string());
    store.Load();
    return std::make_pair(store.GetFloat("Setting.SoundVolume", -1), store.GetString("DailyTaskListKey", ""));
  };
  auto [volume, tasks] = read();
  EXPECT_NEAR(volume, 0.25f, 0.02f);
  EXPECT_FALSE(tasks.empty());

  // The next launch keeps both: the volume as stored, and the same day's three tasks.
  ProgramRun second = Start("--seconds 2");
  EXPECT_EQ(second.status, 0);
  auto [volumeAfter, tasksAfter] = read();
  EXPECT_NEAR(volumeAfter, volume, 1e-6f);
  EXPECT_EQ(tasksAfter, tasks);
}

TEST_F(Program, FreeGoldAndAGoldPackFromTheShopReachTheWallet) {
  // The simulated video pays the first free gold (50) and the simulated store grants the 500 pack.
  std::string script = Script(
      "1.5 click 1001 ShopButton\n"
      "2.0 click 1010 Sections/GoldContainer/Content/Item0/Button\n"
      "2.5 click 1010 Sections/GoldContainer/Content/Item3/Button\n"
      "3.5 click 1010 CloseButton\n");
  ProgramRun run = Start("--seconds 4 --script '" + script + "'");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.Of("error").empty());
  std::vector<std::pair<std::string, int>> forms;
  for (auto& l : run.lines)
    if (l.value("ev", "") == "form_open" || l.value("ev", "") == "form_close") forms.push_back({l["ev"], l["id"]});
  EXPECT_EQ(
      forms,
      (std::vector<std::pair<std::string, int>>{
          {"form_open", 1001}, {"form_open", 1010}, {"form_open", 1009}, {"form_close", 1009}, {"form_close", 1010}}));
  Vorn::DefaultSettingHelper store((dir_ / "save").string());
  store.Load();
  EXPECT_EQ(store.GetInt("currency_1", 0), 550);
  EXPECT_EQ(store.GetInt("ad_video_daily_count_1", 0), 1);
}

TEST_F(Program, TheShopPictureShowsItsTabsTheGoldPacksWithPricesAndTheFreeGold) {
  auto image = Picture("--seconds 2.5 --script '" + Script("1.5 click 1001 ShopButton\n") + "'", "shop.png");
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width(), 720);
  ASSERT_EQ(image->height(), 1280);
  // Colours by their kind, as the panels are shaded: blue (the chosen tab), dark (the others),
  // green (buy buttons) and red (the badge); light pixels in a rectangle are a caption.
  auto blue = [](engine::Color32 c) { return c.b > c.r + 80 && c.b > c.g + 40; };
  auto dark = [](engine::Color32 c) { return c.r < 60 && c.g < 70 && c.b < 110; };
  auto green = [](engine::Color32 c) { return c.g > c.r + 60 && c.g > c.b + 40; };
  auto red = [](engine::Color32 c) { return c.r > c.g + 100 && c.r > c.b + 100; };
  auto light = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        engine::Color32 c = image->At(x, y);
        n += c.r > 220 && c.g > 220 && c.b > 220;
      }
    return n;
  };
  // The three tabs, the gold one chosen, each with its caption (rows counted from the top).
  EXPECT_TRUE(blue(image->At(40, 140)));
  EXPECT_TRUE(dark(image->At(270, 140)));
  EXPECT_TRUE(dark(image->At(500, 140)));
  for (int x : {23, 253, 483}) EXPECT_GT(light(x, 140, x + 214, 196), 40) << x;
  // The free-gold cell's button with its badge, then three packs, each button with its price.
  EXPECT_TRUE(green(image->At(660, 385)));
  EXPECT_TRUE(red(image->At(650, 268)));
  EXPECT_GT(light(530, 310, 640, 360), 40) << "Free";
  for (int y : {470, 660, 850}) {
    EXPECT_TRUE(green(image->At(460, y + 5))) << y;
    EXPECT_GT(light(480, y + 30, 640, y + 80), 40) << y;
  }
}

TEST_F(Program, AFinishedMatchSurvivesAKillRightAfterTheGameOverFormOpens) {
  Running run = Spawn("--play 1 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 100000 --seed 7");
  ASSERT_TRUE(run.WaitFor("form_open", 1006));
  int st = run.Kill();
  ASSERT_TRUE(WIFSIGNALED(st));
  Vorn::DefaultSettingHelper store((dir_ / "save").string());
  ASSERT_TRUE(store.Load());
  EXPECT_EQ(store.GetInt("PlayerGameCountKey", 0), 1);
}

TEST_F(Program, ASecondProgramOnTheSameSaveFolderSaysSoAndExits) {
  Running first = Spawn("--seconds 100000");
  ASSERT_TRUE(first.WaitFor("start"));
  ProgramRun second = Start("--seconds 1");
  EXPECT_EQ(second.status, 3);
  EXPECT_NE(second.err.find("is in use by another running program (process"), std::string::npos) << second.err;
  EXPECT_TRUE(second.Of("procedure").empty());
  first.Kill();
  // The lock ends with its holder, a kill included.
  EXPECT_EQ(Start("--seconds 1").status, 0);
}

TEST_F(Program, ADirectoryInPlaceOfTheSettingsFileIsLeftAloneAndTheHomeFormOpens) {
  fs::create_directories(dir_ / "save" / "FrameworkSetting.dat" / "inside");
  ProgramRun run = Start("--seconds 3");
  auto opened = run.Of("form_open");
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened[0]["id"], 1001);
  EXPECT_TRUE(fs::is_directory(dir_ / "save" / "FrameworkSetting.dat" / "inside"));
  EXPECT_FALSE(fs::exists(dir_ / "save" / "FrameworkSetting.dat.bad"));
}

TEST_F(Program, QuittingAMatchAsksForAReviewAndReachesTheAdsAndTheAnalytics) {
  // Script times run on real time, which goes on while the pause form holds the game.
  std::string script = Script("4.0 click 200001 PauseBtn\n5.0 click 1003 QuitBtn\n");
  ProgramRun run = Start("--play 1 --mode OnePlayer --seconds 7 --script '" + script + "'");
  EXPECT_EQ(run.status, 0);
  std::vector<int> forms;
  for (auto& f : run.Of("form_open")) forms.push_back(f["id"]);
  EXPECT_NE(std::find(forms.begin(), forms.end(), 1012), forms.end());
  auto native = [&](const std::string& method, const std::string& text) {
    int n = 0;
    for (auto& c : run.Of("native"))
      if (c["method"] == method && c["args"].dump().find(text) != std::string::npos) ++n;
    return n;
  };
  EXPECT_EQ(native("ShowConfigAd", "ba_003"), 1);  // the pause form's banner
  EXPECT_EQ(native("CloseConfigAd", "ba_003"), 1);
  EXPECT_EQ(native("ShowConfigAd", "cp_001"), 1);  // the interstitial of the quit
  EXPECT_EQ(native("onEventCount", "gamequit_1P"), 1);
  EXPECT_EQ(native("onEventCount", "game_quit"), 1);
  EXPECT_GE(native("onEventCount", "AD_int_show"), 1);
  EXPECT_TRUE(run.Of("error").empty());
}

TEST_F(Program, AGameNotInThisBuildIsAToastAndTheRunEndsNormally) {
  // The first game of the table that this build does not have.
  int missing = 0;
  for (int id = 1; id <= 21 && missing == 0; ++id)
    if (Vorn::Main::GameDescriptor::Find(static_cast<Vorn::Main::GameID>(id)) == nullptr) missing = id;
  if (missing == 0) GTEST_SKIP() << "every game of the table is in this build";
  ProgramRun run = Start("--play " + std::to_string(missing) + " --mode OnePlayer --seconds 2");
  EXPECT_EQ(run.status, 0);
  auto toasts = run.Of("toast");
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_NE(toasts[0]["text"].get<std::string>().find("is coming soon: pick another game for now."), std::string::npos);
  EXPECT_TRUE(run.Of("error").empty());
  std::vector<int> forms;
  for (auto& f : run.Of("form_open")) forms.push_back(f["id"]);
  EXPECT_EQ(forms, (std::vector<int>{1001, 1011, 1002}));  // the toast, and back to the game list
}

TEST_F(Program, BadCommandLinesAreRefusedAtTheStartAndStoreNothing) {
  fs::create_directories(dir_ / "folder");
  std::ofstream(dir_ / "file") << "x";
  const std::string folder = (dir_ / "folder").string();
  struct Case {
    std::string args;
    std::string says;
  };
  const Case cases[] = {
      {"--no-such-option", "unknown option"},
      {"--seconds nan", "--seconds"},
      {"--seconds inf", "--seconds"},
      {"--seconds 1e300", "--seconds"},
      {"--play 99 --mode OnePlayer", "--play"},
      {"--play 0 --mode OnePlayer", "--play"},
      {"--play 4294967297 --mode OnePlayer", "--play"},
      {"--play 1 --mode WifiPlayer", "--mode"},
      {"--play 1", "--play needs --mode"},
      {"--opponents 2", "go with --play"},
      {"--stand-in", "go with --play"},
      {"--play 3 --mode OnePlayer --difficulty 4", "offers 1, 2, 3"},
      {"--play 1 --mode OnePlayer --opponents 10", "--opponents"},
      {"--play 1 --mode TwoPlayer --opponents 3", "offers 0, 1, 2"},
      {"--play 1 --mode FourPlayer --opponents 1", "offers 0"},
      {"--play 2 --mode ThreePlayer", "not played in the mode ThreePlayer"},
      {"--window 100000x100000 --screenshot '" + (dir_ / "x.png").string() + "'", "--window"},
      {"--script '" + folder + "'", "is a folder"},
      {"--config '" + folder + "'", "is a folder"},
      {"--config '" + (dir_ / "missing.json").string() + "'", "does not exist"},
      {"--data '" + (dir_ / "missing").string() + "'", "no DataTables folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    fs::remove_all(dir_ / "save");
    ProgramRun run = Start(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir_ / "save" / "FrameworkSetting.dat"));
    EXPECT_TRUE(run.Of("procedure").empty());
  }
  // A save folder that cannot be made is named once, with the reason.
  ProgramRun run = Start("--save-dir '" + (dir_ / "file" / "save").string() + "'");
  EXPECT_EQ(run.status, 2);
  const std::string expected = "save folder " + (dir_ / "file" / "save").string() + ": ";
  const size_t first = run.err.find(expected);
  ASSERT_NE(first, std::string::npos) << run.err;
  EXPECT_EQ(run.err.find(expected, first + 1), std::string::npos) << run.err;
}

TEST_F(Program, TheDemoKeepsOutOfThePlayersSaveFolder) {
  const fs::path home = dir_ / "data-home";
  const std::string cmd = "XDG_DATA_HOME='" + home.string() + "' '" + program_ + "' --demo --seconds 2 >/dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_FALSE(fs::exists(home / "partyplay" / "FrameworkSetting.dat"));
}

TEST_F(Program, HelpDescribesTheOptionsAndListsTheGamesAndModes) {
  ProgramRun run = Start("--help");
  EXPECT_EQ(run.status, 0);
  for (const char* text : {"--seconds S", "--play GAMEID", "--difficulty N", "--opponents N", "--config FILE",
                           " 1  RevolverDuel", "21  Racing", "TwoPlayerVsTwoPlayer"})
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
  EXPECT_EQ(run.out.find("WifiPlayer"), std::string::npos);
}

// WhackAMole (7) and MonsterRush (5) played by computer heroes: the minute's countdown ends the
// one, the standing human's capture (or a last hero) the other, within the seconds given; each run
// reaches the game-over form and prints the result rows, the same for the same seed.
TEST_F(Program, ArenaComputerMatchesEndOnTheResultsTheSameForTheSameSeed) {
  for (auto [game, seconds] : {std::pair{7, 70}, std::pair{5, 30}}) {
    SCOPED_TRACE(game);
    const std::string args = "--play " + std::to_string(game) + " --mode OnePlayer --difficulty 3 --opponents 3 " +
                             "--seconds " + std::to_string(seconds) + " --seed 7";
    fs::remove_all(dir_ / "save");
    auto [first, second] = StartTwice(args);
    EXPECT_EQ(first.status, 0);
    EXPECT_TRUE(first.Of("error").empty());
    auto a = first.Of("match_end"), b = second.Of("match_end");
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0]["results"], b[0]["results"]);
    EXPECT_EQ(a[0]["results"].size(), 4u);
    EXPECT_TRUE(first.Opened(1006));
  }
}

// --stand-in plays the person's seat as the computer-match benchmark does: in a whack-a-mole
// match the idle seat hits nothing, the stand-in's seat scores, and the same seed repeats it.
TEST_F(Program, WithStandInThePersonsSeatPlaysTheSameForTheSameSeed) {
  const std::string args = "--play 7 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 80 --seed 7";
  auto seatScore = [](const ProgramRun& run) {
    const auto ends = run.Of("match_end");
    if (ends.size() != 1) return -1;
    for (const auto& row : ends[0]["results"])
      if (row["playerIndex"] == 1) return row["playerScore"].get<int>();
    return -1;
  };
  EXPECT_EQ(seatScore(Start(args)), 0);
  fs::remove_all(dir_ / "save");
  auto [first, second] = StartTwice(args + " --stand-in");
  EXPECT_EQ(first.status, 0);
  EXPECT_GT(seatScore(first), 0);
  ASSERT_EQ(first.Of("match_end").size(), 1u);
  ASSERT_EQ(second.Of("match_end").size(), 1u);
  EXPECT_EQ(first.Of("match_end")[0]["results"], second.Of("match_end")[0]["results"]);
}

// Every player count of an arena game with its humans on their sticks: each human walks a round
// and lets go, the computer heroes play, and the match ends on its own rules without an error
// within the seconds given.
class ArenaProgram : public Program {
 protected:
  void PlayModesWithScriptedSticks(int game, const std::vector<const char*>& modes, int seconds);
};

void ArenaProgram::PlayModesWithScriptedSticks(int game, const std::vector<const char*>& modes, int seconds) {
  const char* round[] = {"1 0", "0 1", "-1 0", "0 -1"};
  for (const char* modeName : modes) {
    SCOPED_TRACE(std::to_string(game) + " " + modeName);
    const std::string mode = modeName;
    const int humans = mode == "OnePlayer" ? 1 : mode == "TwoPlayer" ? 2 : mode == "ThreePlayer" ? 3 : 4;
    std::string text;
    for (int p = 1; p <= humans; ++p) {
      for (int leg = 0; leg < 8; ++leg) {
        text += std::to_string(3.5 + 1.2 * leg + 0.1 * p) + " stick " + std::to_string(p) + " " + round[(leg + p) % 4] +
                "\n";
      }
      text += std::to_string(13.5 + 0.1 * p) + " release " + std::to_string(p) + "\n";
    }
    fs::remove_all(dir_ / "save");
    ProgramRun run = Start("--play " + std::to_string(game) + " --mode " + mode + " --difficulty 2 --seconds " +
                           std::to_string(seconds) + " --seed 5 --script '" + Script(text) + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.Of("error").empty()) << run.Of("error")[0].dump();
    auto starts = run.Of("match_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["mode"], mode);
    auto ends = run.Of("match_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["results"].size(), static_cast<size_t>(humans + starts[0]["opponents"].get<int>()));
    // Each human's first push, early in the match, reached a stick on the screen (a hero that is
    // out later loses its stick, and pushes after that apply to nothing).
    for (int p = 1; p <= humans; ++p) {
      const std::string line = "script line " + std::to_string((p - 1) * 9 + 1) + ": 'stick' did not apply";
      EXPECT_EQ(run.err.find(line), std::string::npos) << line;
    }
  }
}

TEST_F(ArenaProgram, WhackAMolePlaysEveryPlayerCountWithScriptedSticks) {
  PlayModesWithScriptedSticks(7, {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer"}, 70);
}

TEST_F(ArenaProgram, MonsterRushPlaysEveryPlayerCountWithScriptedSticks) {
  PlayModesWithScriptedSticks(5, {"OnePlayer", "TwoPlayer", "ThreePlayer", "FourPlayer", "TwoPlayerVsTwoPlayer"}, 20);
}

// Pictures of both arena games in play, in the window under Xvfb when it is there: WhackAMole's
// hole grid with heroes and rats of every colour, the badges in the corners and the countdowns;
// MonsterRush's walled arena with monsters on their lanes, the four heroes and the corner badges;
// the seat's stick and the pause button in both. A window's frames follow the clock, so what one
// moment of play holds (rats up, a star in flight) is checked on a headless run's last frame,
// the same for the same seed.
TEST_F(Program, ArenaMatchPicturesShowTheFieldTheBadgesTheSticksAndThePauseButton) {
  auto near = [](engine::Color32 c, int r, int g, int b, int tolerance) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
  };
  // Pixels of that colour in a rectangle given from the top left, as a picture is seen.
  auto count = [&](const engine::RasterImage& image, int x0, int y0, int x1, int y1, int r, int g, int b,
                   int tolerance) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += near(image.At(x, y), r, g, b, tolerance);
    return n;
  };
  const int seat[5][3] = {{0, 0, 0}, {255, 40, 62}, {0, 176, 202}, {251, 136, 0}, {143, 227, 86}};
  // Badges of seats 1 to 4 in the oblique corners, by their centres (top left origin), seen in
  // their upper half between the icon and the number: most of a 60 x 30 patch in the seat's
  // colour, so a star flying onto the badge as the window's picture is taken hides only part.
  auto checkCornerBadges = [&](const engine::RasterImage& image, int x, int top, int bottom) {
    const int at[5][2] = {{0, 0}, {720 - x, bottom}, {x, top}, {x, bottom}, {720 - x, top}};
    for (int s = 1; s <= 4; ++s) {
      const int cx = at[s][0], cy = at[s][1];
      EXPECT_GT(count(image, cx - 30, cy - 28, cx + 30, cy + 2, seat[s][0], seat[s][1], seat[s][2], 50), 600)
          << "badge " << s;
    }
  };
  auto checkStickAndPause = [&](const engine::RasterImage& image) {
    EXPECT_GT(count(image, 489, 1049, 689, 1249, 255, 40, 62, 45), 3000);  // seat 1's stick, bottom right
    EXPECT_TRUE(near(image.At(360, 1180), 255, 152, 0, 8));                // the pause button
  };

  const std::string whackArgs = "--play 7 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 14 --seed 7";
  auto whack = Picture(whackArgs, "whack.png");
  ASSERT_TRUE(whack.has_value());
  ASSERT_EQ(whack->width(), 720);
  EXPECT_GT(count(*whack, 40, 320, 680, 950, 176, 122, 60, 30), 20000);  // the holes' doors
  for (int s = 1; s <= 4; ++s) {
    EXPECT_GT(count(*whack, 40, 250, 680, 1030, seat[s][0], seat[s][1], seat[s][2], 45), 1200) << "colour " << s;
  }
  checkCornerBadges(*whack, 100, 282, 998);
  for (int y : {160, 1120}) EXPECT_TRUE(near(whack->At(360, y), 24, 34, 59, 20)) << "countdown at " << y;
  checkStickAndPause(*whack);
  const fs::path moment = dir_ / "whack-moment.png";
  ASSERT_EQ(Start(whackArgs + " --screenshot '" + moment.string() + "'").status, 0);
  auto still = engine::PngCodec::ReadFile(moment.string());
  ASSERT_TRUE(still.has_value());
  EXPECT_GT(count(*still, 40, 320, 680, 950, 176, 176, 176, 12), 200);  // rats' faces in the grid
  EXPECT_GT(count(*still, 0, 200, 720, 1040, 255, 210, 58, 25), 300);   // a star on its way

  // Four humans stand where they start; the first monsters stand at the walls.
  auto rush = Picture("--play 5 --mode FourPlayer --difficulty 3 --seconds 5.5 --seed 7", "rush.png");
  ASSERT_TRUE(rush.has_value());
  EXPECT_TRUE(near(rush->At(360, 900), 91, 95, 102, 20));            // the bottom wall (monsters at the top)
  EXPECT_TRUE(near(rush->At(100, 640), 91, 95, 102, 20));            // the left wall
  EXPECT_GT(count(*rush, 0, 200, 720, 1080, 240, 78, 62, 20), 300);  // monsters at the arena's sides
  for (int s = 1; s <= 4; ++s) {
    EXPECT_GT(count(*rush, 110, 390, 610, 890, seat[s][0], seat[s][1], seat[s][2], 45), 800) << "hero " << s;
  }
  checkCornerBadges(*rush, 135, 330, 945);
  checkStickAndPause(*rush);
}

}  // namespace

// A grant is saved before it is reported: a kill straight after the report keeps it.
TEST_F(Program, GrantsFromTheShopSurviveAKillRightAfterTheyAreReported) {
  struct Case {
    const char* what;
    const char* clicks;  // after the shop opens
    const char* report;  // the analytics event that reports it
    const char* key;
    int value;
  };
  const Case cases[] = {
      {"free gold", "2.0 click 1010 Sections/GoldContainer/Content/Item0/Button\n", "gold_get", "currency_1", 50},
      {"gold pack", "2.0 click 1010 Sections/GoldContainer/Content/Item3/Button\n", "purchase_success", "currency_1",
       500},
      {"no ads", "2.0 click 1010 Tabs/OfferTab\n2.5 click 1010 Sections/OfferContainer/Content/Item1/PriceButton\n",
       "purchase_success", "isNoAD", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_ / "save");
    Running run =
        Spawn("--seconds 100000 --script '" + Script(std::string("1.5 click 1001 ShopButton\n") + c.clicks) + "'");
    ASSERT_TRUE(run.WaitForText("native", c.report));
    ASSERT_TRUE(WIFSIGNALED(run.Kill()));
    Vorn::DefaultSettingHelper store((dir_ / "save").string());
    ASSERT_TRUE(store.Load());
    if (std::string(c.key) == "isNoAD") {
      EXPECT_TRUE(store.GetBool(c.key, false));
    } else {
      EXPECT_EQ(store.GetInt(c.key, 0), c.value);
    }
  }
}

// SIGTERM and SIGHUP end the program as its last frame would: everything saved, status 0.
TEST_F(Program, TermAndHangUpSaveAndExitCleanly) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    fs::remove_all(dir_ / "save");
    Running run = Spawn("--seconds 100000 --script '" + Script("1.5 click 1001 ShopButton\n") + "'");
    ASSERT_TRUE(run.WaitFor("form_open", 1010));
    bool ended = false;
    const int st = run.Stop(signal, ended);
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 0);
    EXPECT_TRUE(ended);
  }
}

namespace {

TEST_F(Program, HomeToAchievementsToStatisticsToShareWritesOnePictureAndCallsTheShareSheet) {
  const std::string taps =
      "2.5 click 1001 AchievementButton\n"
      "3.5 click 1013 Tabs/Tab2\n"
      "4.5 click 1013 StatisticContainer/ShareButton\n"
      "5.5 click 1014 ShareButton\n"
      "5.6 click 1014 ShareButton\n";
  ProgramRun run = Start("--seconds 8 --script '" + Script(taps) + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.Opened(1014));
  std::vector<fs::path> pictures;
  const fs::path camera = dir_ / "save" / "DCIM" / "Camera";
  if (fs::exists(camera))
    for (const auto& e : fs::directory_iterator(camera)) pictures.push_back(e.path());
  ASSERT_EQ(pictures.size(), 1u) << "two quick presses, one picture";
  EXPECT_EQ(pictures[0].extension(), ".png");
  int shares = 0;
  for (const auto& call : run.Of("native")) shares += call.value("method", "").find("Share") != std::string::npos;
  EXPECT_EQ(shares, 1);
}

}  // namespace
// A tuning value the game cannot play is refused with its JSON path, and the match plays to its
// end on the built-in values.
TEST_F(Program, AnUnplayableTuningValueIsLoggedAndTheMatchEndsOnTheBuiltInValues) {
  struct Case {
    const char* game;
    const char* play;
    const char* file;  // under data/Modules
    const char* pointer;
    const char* value;
    const char* error;
  };
  const Case cases[] = {
      {"WhackAMole", "--play 7 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 120",
       "WhackAMole/WhackAMoleTuning.json", "/hardWaves/0/countDownTime", "-2147483649",
       "/hardWaves/0/countDownTime: needs a whole number"},
      {"BumperCars", "--play 12 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 120",
       "BumperCars/BumperCarsTuning.json", "/car/drag", "2147483648", "/car/drag: needs a number from 0 to 20"},
      {"VovOridavudor", "--play 3 --mode OnePlayer --difficulty 3 --opponents 1 --seconds 200",
       "VovOridavudor/VovOridavudorTuning.json", "/splitDatas/0/splitCount", "100000",
       "/splitDatas/0/splitCount: needs a whole number from 1 to 100"},
      {"MonsterRush", "--play 5 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 200",
       "MonsterRush/MonsterRushTuning.json", "/monsterInitCell", "2147483648",
       "/monsterInitCell: needs a number from 0 to 20"},
      {"RevolverDuel", "--play 1 --mode OnePlayer --difficulty 3 --opponents 1 --seconds 200",
       "RevolverDuel/RevolverDuelTuning.json", "/ring/playerRadius", "1e12",
       "/ring/playerRadius: needs a number from 0.5 to 50"},
      {"SlapTheFace", "--play 9 --mode OnePlayer --difficulty 3 --opponents 1 --seconds 200",
       "SlapTheFace/SlapTheFaceTuning.json", "/slapPointDatas/0/damage", "-2147483649",
       "/slapPointDatas/0/damage: needs a whole number from 1 to 50"},
      {"Coloring", "--play 17 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 200",
       "Coloring/ColoringTuning.json", "/countDownTime", "2147483648", "/countDownTime: needs a whole number"},
      {"MemoryMaze", "--play 18 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 200",
       "MemoryMaze/MemoryMazeTuning.json", "/aiDeterminedProbability/2", "2",
       "/aiDeterminedProbability: needs 3 finite numbers from 0 to 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    fs::remove_all(dir_ / "save");
    fs::remove_all(dir_ / "data");
    fs::copy(VORN_SOURCE_DATA_DIR, dir_ / "data", fs::copy_options::recursive);
    const fs::path file = dir_ / "data" / "Modules" / c.file;
    nlohmann::ordered_json tuning;
    {
      std::ifstream in(file);
      tuning = nlohmann::ordered_json::parse(in);
    }
    tuning[nlohmann::ordered_json::json_pointer(c.pointer)] = nlohmann::ordered_json::parse(c.value);
    std::ofstream(file) << tuning.dump();
    const ProgramRun run = Start(std::string(c.play) + " --seed 7 --data '" + (dir_ / "data").string() + "'");
    EXPECT_EQ(run.status, 1);  // the refusal is an error
    bool named = false;
    for (const auto& e : run.Of("error")) named = named || e.value("message", "").find(c.error) != std::string::npos;
    EXPECT_TRUE(named) << run.err;
    EXPECT_EQ(run.Of("match_end").size(), 1u);
  }
}
