// Runs the program itself, headless, and reads its trace lines.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/PngCodec.h"
#include "framework/DefaultSettingHelper.h"

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  int status = -1;
  std::vector<nlohmann::json> lines;
  std::string out;  // stdout lines that are not trace lines
  std::string err;  // stderr
  std::vector<nlohmann::json> Of(const std::string& ev) const {
    std::vector<nlohmann::json> out;
    for (auto& l : lines)
      if (l.value("ev", "") == ev) out.push_back(l);
    return out;
  }
};

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* program = std::getenv("VORN_PROGRAM");
    ASSERT_NE(program, nullptr) << "VORN_PROGRAM names the program under test";
    program_ = program;
    dir_ = fs::temp_directory_path() / ("partyplay-test-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  ProgramRun Start(const std::string& args) {
    ProgramRun run;
    const fs::path errFile = dir_ / "stderr.txt";
    std::string cmd = "'" + program_ + "' --headless --trace --save-dir '" + (dir_ / "save").string() + "' " + args +
                      " 2>'" + errFile.string() + "'";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return run;
    char buf[65536];
    std::string line;
    while (fgets(buf, sizeof buf, pipe)) {
      line += buf;
      if (line.empty() || line.back() != '\n') continue;
      auto j = nlohmann::json::parse(line, nullptr, false);
      if (!j.is_discarded() && j.is_object()) {
        run.lines.push_back(j);
      } else {
        run.out += line;
      }
      line.clear();
    }
    int st = pclose(pipe);
    run.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return run;
  }
  // The last frame of a run, in a window under Xvfb when it is installed (the window shows the
  // software renderer's picture), else headless; none when the run failed.
  std::optional<engine::RasterImage> Picture(const std::string& args, const std::string& file) {
    const fs::path png = dir_ / file;
    const std::string withShot = args + " --screenshot '" + png.string() + "'";
    if (std::system("command -v xvfb-run >/dev/null 2>&1") == 0) {
      // The display libraries keep a few allocations until exit; leak checks are for our code.
      std::string cmd = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a '" + program_ + "' --save-dir '" +
                        (dir_ / "save").string() + "' " + withShot + " >/dev/null 2>&1";
      if (std::system(cmd.c_str()) != 0) return std::nullopt;
    } else if (Start(withShot).status != 0) {
      return std::nullopt;
    }
    return engine::PngCodec::ReadFile(png.string());
  }
  // The program running on, its trace read line by line, until Kill.
  struct Running {
    pid_t pid = -1;
    FILE* out = nullptr;
    Running() = default;
    Running(Running&& other) noexcept : pid(std::exchange(other.pid, -1)), out(std::exchange(other.out, nullptr)) {}
    Running& operator=(Running&&) = delete;
    ~Running() {
      if (pid > 0) Kill();  // a test that stops early leaves nothing running
    }
    // Reads trace lines until one of kind `ev` (and form id `id`, when given); false at the end.
    bool WaitFor(const std::string& ev, int id = 0) {
      char buf[65536];
      while (out && fgets(buf, sizeof buf, out)) {
        auto j = nlohmann::json::parse(buf, nullptr, false);
        if (!j.is_discarded() && j.value("ev", "") == ev && (id == 0 || j.value("id", 0) == id)) return true;
      }
      return false;
    }
    int Kill() {
      int st = 0;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &st, 0);
      pid = -1;
      if (out) fclose(out);
      out = nullptr;
      return st;
    }
  };
  Running Spawn(const std::string& args) {
    Running run;
    std::string cmd = "exec '" + program_ + "' --headless --trace --save-dir '" + (dir_ / "save").string() + "' " +
                      args + " 2>/dev/null";
    int fds[2];
    if (::pipe(fds) != 0) return run;
    run.pid = ::fork();
    if (run.pid == 0) {
      ::dup2(fds[1], 1);
      ::close(fds[0]);
      ::close(fds[1]);
      ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    run.out = ::fdopen(fds[0], "r");
    return run;
  }
  std::string Script(const std::string& text) {
    fs::path p = dir_ / "script.txt";
    std::ofstream(p) << text;
    return p.string();
  }

  std::string program_;
  fs::path dir_;
};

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
    ProgramRun run = Start("--seconds " + std::to_string(end + 7) + " --seed 3 --script '" + script(end + 1, end + 4) + "'");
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
  const std::string args = "--play 1 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 40 --seed 7";
  ProgramRun first = Start(args);
  fs::remove_all(dir_ / "save");
  ProgramRun second = Start(args);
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
  EXPECT_EQ(forms, (std::vector<std::pair<std::string, int>>{
                       {"form_open", 1001}, {"form_open", 1010}, {"form_open", 1009}, {"form_close", 1009},
                       {"form_close", 1010}}));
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
  EXPECT_EQ(native("ShowConfigAd", "ba_003"), 1);   // the pause form's banner
  EXPECT_EQ(native("CloseConfigAd", "ba_003"), 1);
  EXPECT_EQ(native("ShowConfigAd", "cp_001"), 1);   // the interstitial of the quit
  EXPECT_EQ(native("onEventCount", "gamequit_1P"), 1);
  EXPECT_EQ(native("onEventCount", "game_quit"), 1);
  EXPECT_GE(native("onEventCount", "AD_int_show"), 1);
  EXPECT_TRUE(run.Of("error").empty());
}

TEST_F(Program, AGameNotInThisBuildIsAToastAndTheRunEndsNormally) {
  ProgramRun run = Start("--play 2 --mode OnePlayer --seconds 2");
  EXPECT_EQ(run.status, 0);
  auto toasts = run.Of("toast");
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]["text"], "Archery Master is coming soon: pick another game for now.");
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

TEST_F(Program, BumperCarsEndsTheMomentTheIdleHumanIsOutWithTheSameRowsForTheSameSeed) {
  const std::string args = "--play 12 --mode OnePlayer --difficulty 3 --opponents 3 --seconds 60 --seed 7";
  ProgramRun first = Start(args);
  fs::remove_all(dir_ / "save");
  ProgramRun second = Start(args);
  EXPECT_EQ(first.status, 0);
  EXPECT_TRUE(first.Of("error").empty());
  auto a = first.Of("match_end"), b = second.Of("match_end");
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(a[0]["results"], b[0]["results"]);
  const auto& rows = a[0]["results"];
  ASSERT_EQ(rows.size(), 4u);
  // Out cars first, ranked 4, 3, ... in the order they went out; the human never steers, so the
  // match ends as its car goes out, and the cars still in score the bonus over its time.
  int human = -1;
  for (size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k]["scoreType"], 1);  // time
    if (rows[k]["playerIndex"] == 1) human = static_cast<int>(k);
  }
  ASSERT_GE(human, 0);
  for (int k = 0; k <= human; ++k) EXPECT_EQ(rows[k]["rankid"], 4 - k);
  for (size_t k = static_cast<size_t>(human) + 1; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k]["rankid"], static_cast<int>(k) - human);
    EXPECT_EQ(rows[k]["isWin"], static_cast<int>(k) == human + 1);
    EXPECT_EQ(rows[k]["playerScore"].get<int>(), rows[human]["playerScore"].get<int>() + 1000);
  }
  std::vector<int> forms;
  for (auto& f : first.Of("form_open")) forms.push_back(f["id"]);
  EXPECT_NE(std::find(forms.begin(), forms.end(), 1006), forms.end());  // the game-over form follows
}

TEST_F(Program, ABumperCarsPictureShowsTheArenaTheCarsAndTheControls) {
  // Two humans drive at each other through the middle, where the computers join them.
  const std::string script = Script("3.5 stick 1 -0.517 0.856\n3.5 stick 2 0.517 -0.856\n");
  auto image = Picture("--play 12 --mode TwoPlayer --difficulty 2 --opponents 2 --seconds 5.5 --script '" + script + "'",
                       "bumper.png");
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width(), 720);
  ASSERT_EQ(image->height(), 1280);
  auto near = [](engine::Color32 c, int r, int g, int b) {
    return std::abs(c.r - r) < 10 && std::abs(c.g - g) < 10 && std::abs(c.b - b) < 10;
  };
  auto count = [&](int r, int g, int b) {
    int n = 0;
    for (int y = 0; y < image->height(); ++y)
      for (int x = 0; x < image->width(); ++x) n += near(image->At(x, y), r, g, b);
    return n;
  };
  // The yellow walls left and right, the pause button's picture at the bottom.
  EXPECT_TRUE(near(image->At(20, 640), 242, 183, 5));
  EXPECT_TRUE(near(image->At(700, 640), 242, 183, 5));
  EXPECT_TRUE(near(image->At(360, 1180), 255, 152, 0));
  // Every seat's colour (its car, its HP bar, a human's stick).
  struct Seat {
    int seat, r, g, b;
  };
  for (Seat seat : {Seat{1, 255, 40, 62}, Seat{2, 0, 176, 202}, Seat{3, 251, 136, 0}, Seat{4, 143, 227, 86}}) {
    EXPECT_GT(count(seat.r, seat.g, seat.b), 300) << "seat " << seat.seat;
  }
}

}  // namespace
