#pragma once
// The program itself run headless (or in a window under Xvfb), its trace lines read: the fixture of
// the program tests.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/PngCodec.h"
#include "support/VirtualDisplay.h"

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
  // Whether a form of this id opened during the run (after game time `after`, when given).
  bool Opened(int formId, double after = -1) const {
    for (auto& l : lines)
      if (l.value("ev", "") == "form_open" && l.value("id", 0) == formId && l.value("t", 0.0) > after) return true;
    return false;
  }
};

// The match of a run that played one: its start and end (game time) and its result rows. A run
// with no match or several fails the test and gives an empty one.
struct Played {
  double start = 0, end = 0;
  nlohmann::json results;
  double length() const { return end - start; }
};

inline Played OneMatch(const ProgramRun& run) {
  Played played;
  auto starts = run.Of("match_start"), ends = run.Of("match_end");
  EXPECT_EQ(starts.size(), 1u);
  EXPECT_EQ(ends.size(), 1u);
  if (starts.size() != 1 || ends.size() != 1) return played;
  played.start = starts[0]["t"];
  played.end = ends[0]["t"];
  played.results = ends[0]["results"];
  return played;
}

// Result rows ranked 1, 2, 3, ... in their order, the first alone winning.
inline void ExpectRanksInOrder(const nlohmann::json& rows) {
  for (size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k]["rankid"], static_cast<int>(k) + 1) << rows[k].dump();
    EXPECT_EQ(rows[k]["isWin"], k == 0) << rows[k].dump();
  }
}

// Result rows of a game ranked by score: scores falling, equal scores sharing a rank and the next
// score taking the next rank, every row of rank 1 winning.
inline void ExpectRankedByScoreWithTies(const nlohmann::json& rows) {
  int previousScore = 1 << 30, previousRank = 0;
  for (const nlohmann::json& row : rows) {
    int score = row["playerScore"], rank = row["rankid"];
    EXPECT_EQ(row["scoreType"], 0);  // Score
    EXPECT_LE(score, previousScore);
    EXPECT_EQ(rank, score == previousScore ? previousRank : previousRank + 1) << row.dump();
    EXPECT_EQ(row["isWin"], rank == 1);
    previousScore = score;
    previousRank = rank;
  }
}

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* program = std::getenv("VORN_PROGRAM");
    ASSERT_NE(program, nullptr) << "VORN_PROGRAM names the program under test";
    program_ = program;
    // A parameterised test's name holds a slash ("Test/Param"): one folder per test all the same.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    dir_ = fs::temp_directory_path() / ("partyplay-test-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The same command twice, the second on a fresh save folder: a seeded match must play alike.
  std::pair<ProgramRun, ProgramRun> StartTwice(const std::string& args) {
    ProgramRun first = Start(args);
    fs::remove_all(dir_ / "save");
    return {std::move(first), Start(args)};
  }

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
    if (fs::exists("/usr/bin/Xvfb")) {
      // A server of the run's own; the window plays in real time, so runs of several tests go on
      // side by side (the start lock is held only while the server picks its display number).
      vorn_test::VirtualDisplay display;
      if (!display.ok()) return std::nullopt;
      // The display libraries keep a few allocations until exit; leak checks are for our code.
      std::string cmd = "ASAN_OPTIONS=detect_leaks=0 '" + program_ + "' --save-dir '" + (dir_ / "save").string() +
                        "' " + withShot + " >/dev/null 2>&1";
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
    // Reads trace lines until one of kind `ev` whose text holds `text`; false at the end.
    bool WaitForText(const std::string& ev, const std::string& text) {
      char buf[65536];
      while (out && fgets(buf, sizeof buf, out)) {
        auto j = nlohmann::json::parse(buf, nullptr, false);
        if (!j.is_discarded() && j.value("ev", "") == ev && j.dump().find(text) != std::string::npos) return true;
      }
      return false;
    }
    // Sends `signal` and waits for the end; the wait status, and in `ended` whether the run's last
    // trace line ("end", written once the settings are saved) came.
    int Stop(int signal, bool& ended) {
      int st = 0;
      ::kill(pid, signal);
      ended = WaitFor("end");
      ::waitpid(pid, &st, 0);
      pid = -1;
      if (out) fclose(out);
      out = nullptr;
      return st;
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

}  // namespace
