/*
 * Runs the layercheck program as a child process and judges it by exit status and printed text.
 * One test checks the real source tree; the others feed tables of single includes through
 * ExpectRule, which writes a one-file tree for each case, runs the check on it and deletes it
 * again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct CheckRun {
  // The exit code, or -1 when the pipe could not be opened or the command did not exit normally.
  // As -1 is neither 0 nor 1, such a run cannot pass for a verdict.
  int status;
  std::string output;
};

CheckRun LayerCheck(const fs::path& root) {
  // The quotes keep paths with spaces whole, and 2>&1 brings error messages into the output shown
  // when an expectation fails.
  std::string command = std::string("\"") + VORN_LAYERCHECK + "\" \"" + root.string() + "\" 2>&1";
  CheckRun run{0, ""};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  std::array<char, 512> buffer;
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
  int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A source tree of the given files (path, text) in a fresh temporary folder.
fs::path Tree(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files) {
  // The process id keeps test processes running at the same time out of each other's trees.
  fs::path root = fs::temp_directory_path() / ("layercheck_" + name + "_" + std::to_string(::getpid()));
  // A stopped run may have left a folder of this name, whose old files would be checked too.
  fs::remove_all(root);
  for (const auto& [path, text] : files) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }
  return root;
}

// Each case alone in a fresh tree: the check passes when the include is allowed, and otherwise
// fails naming the file, the line and the include.
struct Case {
  const char* file;
  const char* include;
  bool allowed;
};

void ExpectRule(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // All cases share the expectations below, so the trace tells which one failed.
    SCOPED_TRACE(std::string(c.file) + " includes " + c.include);
    std::string line = std::string("#include \"") + c.include + "\"";
    // Only the including file is written; the check decides from the paths, so the included header
    // need not exist.
    fs::path root = Tree("case", {{c.file, "#pragma once\n" + line + "\n"}});
    CheckRun run = LayerCheck(root);
    EXPECT_EQ(run.status, c.allowed ? 0 : 1) << run.output;
    if (!c.allowed) {
      EXPECT_NE(run.output.find(std::string(c.file) + ":2: " + line), std::string::npos) << run.output;
    }
    fs::remove_all(root);
  }
}

TEST(LayerCheck, TheSourceTreeKeepsTheRule) {
  CheckRun run = LayerCheck(VORN_SOURCE_DIR);
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST(LayerCheck, AnIncludeUpwardsOrIntoAnotherGameFailsWithItsLine) {
  // From match/kit/, "../../games/aim/B/B.h" resolves to games/aim/B/B.h, a layer above match.
  // "A2.h" beside shell/A.h becomes shell/A2.h, which stays in its own layer.
  ExpectRule({
      {"engine/core/A.h", "match/MatchServices.h", false},
      {"match/kit/A.cpp", "progression/CurrencyComponent.h", false},
      {"match/kit/A.cpp", "../../games/aim/B/B.h", false},  // a relative path is resolved first
      {"games/aim/A/A.cpp", "games/aim/B/B.h", false},
      {"games/aim/A/A.cpp", "progression/HomeView.h", false},
      {"games/aim/A/A.cpp", "games/aim/common/Shared.h", true},
      {"games/aim/A/A.cpp", "games/floor/common/Shared.h", false},
      {"games/aim/A/A.cpp", "match/kit/GamingManager.h", true},
      {"app/main.cpp", "games/aim/A/A.h", true},
      {"shell/A.h", "A2.h", true},
  });
}

TEST(LayerCheck, TheFoldersOfMatchKeepTheirOrder) {
  // "../selection/GameSelectManager.h" from match/menu/ resolves to match/selection/, which lies
  // below menu. The last case fails for its own folder, not its target: newfolder has no place in
  // the order.
  ExpectRule({
      {"match/GamingComponent.cpp", "match/menu/MenuForms.h", false},
      {"match/GamingComponent.cpp", "match/events/GameEnterEventArgs.h", true},
      {"match/events/GameEnterEventArgs.h", "match/GamingData.h", true},  // the data an event carries
      {"match/events/GameEnterEventArgs.h", "match/GamingComponent.h", false},
      {"match/GamingData.h", "match/MatchServices.h", false},
      {"match/GamingData.h", "match/events/GameEndEventArgs.h", false},
      {"match/kit/A.cpp", "match/BaseGamingManager.h", true},
      {"match/kit/A.cpp", "match/controller/SeatPads.h", false},
      {"match/controller/A.cpp", "match/menu/PauseView.h", false},
      {"match/selection/A.cpp", "match/menu/GameSelectView.h", false},
      {"match/menu/A.cpp", "../selection/GameSelectManager.h", true},
      {"match/menu/A.cpp", "match/controller/PauseButton.h", true},
      {"match/newfolder/A.cpp", "match/MatchEnums.h", false},
  });
}

}  // namespace
