// partyplay: reads the command line and runs the program (app/ProgramSession: the engine, the
// start-up scene whose entry component runs the start-up procedures up to the home form, and the
// frame loop, headless on a fixed 1/60 s step or in a window), then exits. Status 0 when the run ended
// normally, 1 when an error was logged, 2 on a bad command line, a data folder without tables or
// a save folder that cannot be written (nothing is stored then), 3 when another running program
// holds the save folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppOptions.h"
#include "app/ProgramSession.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace {

std::string DefaultDataDir(const char* argv0) {
  // Next to the program first (an installed layout), then the source tree it was built from.
  std::error_code ec;
  auto exe = std::filesystem::weakly_canonical(argv0, ec);
  auto beside = exe.parent_path() / "data";
  if (!ec && std::filesystem::is_directory(beside / "DataTables", ec)) return beside.string();
  return VORN_SOURCE_DATA_DIR;
}

// A fresh folder for the demo's settings, so it never touches the player's own.
std::string MakeDemoFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "partyplay-demo-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return "";
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  AppOptions options;
  std::string error;
  if (!ParseAppOptions(argc, argv, options, error)) {
    if (error == "help") {
      std::fputs(AppUsage().c_str(), stdout);
      return 0;
    }
    std::fprintf(stderr, "partyplay: %s\n(partyplay --help lists the options)\n", error.c_str());
    return 2;
  }
  if (options.demo) {
    // The start-up, then a match the computer players fight out (the human seat never taps).
    options.headless = true;
    if (!options.playGameId) {
      options.playGameId = 1;
      options.playMode = "OnePlayer";
      options.playDifficulty = 3;
      options.playOpponents = 3;
    }
    if (!options.seconds) options.seconds = 30;
  }
  std::string demoFolder;
  if (options.demo && options.saveDir.empty()) {
    demoFolder = MakeDemoFolder();
    options.saveDir = demoFolder;
  }
  struct RemoveDemoFolder {
    const std::string& dir;
    ~RemoveDemoFolder() {
      std::error_code ec;
      if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
  } removeDemoFolder{demoFolder};

  engine::Trace::Enable(options.trace);
  int logHook = engine::Log::Subscribe([](engine::LogLevel level, const std::string& message, const std::string&) {
    if (level == engine::LogLevel::Error || level == engine::LogLevel::Exception)
      engine::Trace::Emit("error", {{"message", message}});
    if (!engine::Trace::enabled() || level != engine::LogLevel::Info) std::fprintf(stderr, "%s\n", message.c_str());
  });

  ProgramSession::HandleStopSignals();
  std::string dataDir = options.dataDir.empty() ? DefaultDataDir(argv[0]) : options.dataDir;
  ProgramSession session(options, dataDir);
  int status = session.Start();
  if (status == 0) status = session.Finish(session.Run());
  engine::Log::Unsubscribe(logHook);
  return status;
}
