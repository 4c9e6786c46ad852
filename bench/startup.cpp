// Start-up to the home form, headless, as the program does it (app/ProgramSession, on a new save
// folder): the scene is built, the procedures run in package mode and the 28 tables and the
// dictionary load, until the home form has opened. "ProcessBesideBareSdl"
// starts the program itself (`partyplay --headless` for as many frames as the home form takes, on
// a save folder of an earlier run) beside a bare SDL2 process that opens SDL2's video and exits,
// each a new process every turn.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "RunProcess.h"
#include "SideBySide.h"

#include "app/ProgramSession.h"
#include "engine/core/Log.h"
#include "framework/GameEntryBase.h"
#include "shell/UIExtension.h"

namespace {

namespace fs = std::filesystem;

// Frames the last in-process start-up took to open the home form.
int64_t framesToHomeForm = 0;

void StartUpToHomeForm(benchmark::State& state) {
  engine::Log::SetEcho(false);
  const fs::path save = fs::temp_directory_path() / ("vorn_bench_startup_" + std::to_string(::getpid()));
  int64_t frames = 0;
  for (auto _ : state) {
    fs::remove_all(save);
    AppOptions options;
    options.headless = true;
    options.saveDir = save.string();
    ProgramSession session(options, VORN_SOURCE_DATA_DIR);
    if (session.Start() != 0) {
      state.SkipWithError("the program did not start");
      break;
    }
    int i = 0;
    for (; i < 600; ++i) {
      session.Step();
      if (Vorn::Main::UIExtension::HasUIForm(Vorn::GameEntryBase::UI, 1001)) break;
    }
    frames += i + 1;
    session.Close();
    if (i == 600) {
      state.SkipWithError("the home form did not open");
      break;
    }
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  if (state.iterations() > 0) framesToHomeForm = frames / static_cast<int64_t>(state.iterations());
  fs::remove_all(save);
}
BENCHMARK(StartUpToHomeForm)->Unit(benchmark::kMillisecond);

#if defined(VORN_PARTYPLAY) && defined(VORN_ANCHOR_SDL_OPEN)
void ProcessBesideBareSdl(benchmark::State& state) {
  // The frames the home form takes (measured above when it ran, else a second's worth).
  const int64_t frames = framesToHomeForm > 0 ? framesToHomeForm : 60;
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.4f", static_cast<double>(frames) / 60.0);
  const fs::path save = fs::temp_directory_path() / ("vorn_bench_process_" + std::to_string(::getpid()));
  // A player's start: the save folder is there from the first run (made before the turns).
  const std::vector<std::string> program = {VORN_PARTYPLAY, "--headless", "--seconds",
                                            seconds,        "--save-dir", save.string()};
  fs::remove_all(save);
  bool ok = bench::RunProcess(program);
  bench::SideBySide::Run(
      state, [&] { ok = bench::RunProcess({VORN_ANCHOR_SDL_OPEN}) && ok; },
      [&] { ok = bench::RunProcess(program) && ok; });
  if (!ok) state.SkipWithError("a process failed");
  state.counters["frames"] = static_cast<double>(frames);
  fs::remove_all(save);
}
BENCHMARK(ProcessBesideBareSdl)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace
