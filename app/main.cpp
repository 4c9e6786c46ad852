// partyplay: starts the engine, runs the frame loop (headless on a fixed 1/60 s step, or in a
// window) and exits. Status 0 when the run ended normally, 1 when an error was logged, 2 on a
// bad command line.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/AppOptions.h"
#include "app/WindowLoop.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptRunner.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/RenderService.h"

namespace {

std::string DefaultDataDir(const char* argv0) {
  // Next to the program first (an installed layout), then the source tree it was built from.
  std::error_code ec;
  auto exe = std::filesystem::weakly_canonical(argv0, ec);
  auto beside = exe.parent_path() / "data";
  if (!ec && std::filesystem::is_directory(beside / "DataTables", ec)) return beside.string();
  return VORN_SOURCE_DATA_DIR;
}

}  // namespace

int main(int argc, char** argv) {
  AppOptions options;
  std::string error;
  if (!ParseAppOptions(argc, argv, options, error)) {
    if (error == "help") {
      std::fputs(AppUsage(), stdout);
      return 0;
    }
    std::fprintf(stderr, "partyplay: %s\n%s", error.c_str(), AppUsage());
    return 2;
  }
  if (options.demo) options.headless = true;

  engine::Trace::Enable(options.trace);
  int logHook = engine::Log::Subscribe([](engine::LogLevel level, const std::string& message, const std::string&) {
    if (level == engine::LogLevel::Error || level == engine::LogLevel::Exception)
      engine::Trace::Emit("error", {{"message", message}});
    if (!engine::Trace::enabled() || level != engine::LogLevel::Info)
      std::fprintf(stderr, "%s\n", message.c_str());
  });

  std::string dataDir = options.dataDir.empty() ? DefaultDataDir(argv[0]) : options.dataDir;
  engine::AppPaths::SetDataPath(dataDir);
  engine::AssetRegistry::Get().SetDataRoot(dataDir);
  if (!options.saveDir.empty()) engine::AppPaths::SetPersistentDataPath(options.saveDir);
  engine::AppPaths::EnsureDirectory(engine::AppPaths::PersistentDataPath());

  engine::Engine::Options engineOptions;
  if (options.seed) engineOptions.seed = *options.seed;
  engine::Engine eng(engineOptions);

  if (!options.scriptFile.empty()) {
    if (!engine::ScriptRunner::Get().LoadFile(options.scriptFile, &error)) {
      std::fprintf(stderr, "partyplay: %s\n", error.c_str());
      return 2;
    }
  }

  engine::Trace::Emit("start", {{"headless", options.headless},
                                {"seed", engineOptions.seed},
                                {"data", dataDir},
                                {"saveDir", engine::AppPaths::PersistentDataPath()}});

  bool windowed = !options.headless && DisplayAvailable();
  if (!options.headless && !windowed) std::fprintf(stderr, "partyplay: no display; running headless\n");
  // Frames are drawn only when someone looks at them: the window or a screenshot.
  if (windowed || !options.screenshotFile.empty()) engine::RenderService::Get();
  engine::Input::Get().SetScreenSize({options.windowWidth, options.windowHeight});

  int status = 0;
  if (windowed) {
    WindowOptions w;
    w.width = options.windowWidth;
    w.height = options.windowHeight;
    // Until the window closes, or for --seconds of real time when given.
    double limit = options.seconds.value_or(-1.0);
    status = RunWindowed(w, [&](double dt) {
      eng.Step(dt);
      return limit < 0 || eng.time().unscaledTime < limit;
    });
  } else {
    eng.StepSeconds(options.seconds.value_or(10.0));
  }
  if (!options.screenshotFile.empty() && !engine::Screenshot::Write(options.screenshotFile)) status = 1;

  int errors = engine::Log::ErrorCount();
  engine::Trace::Emit("end", {{"frames", eng.time().frameCount}, {"errors", errors}});
  engine::Log::Unsubscribe(logHook);
  return errors > 0 ? 1 : status;
}
