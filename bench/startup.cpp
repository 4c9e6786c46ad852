// Start-up to the home form, headless, as the program does it (app/ProgramSession, on a new save
// folder): the scene is built, the procedures run in package mode and the 28 tables and the
// dictionary load, until the home form has opened. Then the program itself as a new process each
// turn, in two pairs that do the same kind of work:
// - "HeadlessProcessBesideBareProcess": `partyplay --headless` for as many frames as the home form
//   takes, on a save folder of an earlier run, beside a bare process with no SDL2 that reads and
//   splits the same data tables and dictionaries and writes a file into a save folder.
// - "WindowedProcessBesideBareSdlWindow": `partyplay` in its window for the real time those frames
//   take, beside a bare SDL2 process that opens a window of the same size and fills, draws and
//   presents a streaming texture for the same time; on the display in DISPLAY, else on an Xvfb
//   started for the benchmark (skipped when there is neither). It also gives each one's peak
//   resident memory and ours above the bare window's (medians of the turns).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "RunProcess.h"
#include "SideBySide.h"
#include "support/VirtualDisplay.h"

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

#if defined(VORN_PARTYPLAY) && defined(VORN_ANCHOR_HEADLESS_START) && defined(VORN_ANCHOR_SDL_WINDOW)
// The home form's frames: measured above when it ran, else a second's worth.
int64_t HomeFormFrames() { return framesToHomeForm > 0 ? framesToHomeForm : 60; }

// Those frames as seconds.
std::string HomeFormSeconds() {
  const int64_t frames = HomeFormFrames();
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.4f", static_cast<double>(frames) / 60.0);
  return seconds;
}

fs::path BenchFolder(const char* what) {
  return fs::temp_directory_path() / (std::string("vorn_bench_") + what + "_" + std::to_string(::getpid()));
}

void HeadlessProcessBesideBareProcess(benchmark::State& state) {
  const fs::path save = BenchFolder("process"), anchorSave = BenchFolder("anchor");
  // A player's start: the save folder is there from the first run (made before the turns).
  const std::vector<std::string> program = {VORN_PARTYPLAY,    "--headless", "--seconds",
                                            HomeFormSeconds(), "--save-dir", save.string()};
  const std::vector<std::string> anchor = {VORN_ANCHOR_HEADLESS_START, VORN_SOURCE_DATA_DIR, anchorSave.string()};
  fs::remove_all(save);
  fs::remove_all(anchorSave);
  bool ok = bench::RunProcess(program) && bench::RunProcess(anchor);
  bench::SideBySide::Run(
      state, [&] { ok = bench::RunProcess(anchor) && ok; }, [&] { ok = bench::RunProcess(program) && ok; });
  if (!ok) state.SkipWithError("a process failed");
  state.counters["frames"] = static_cast<double>(HomeFormFrames());
  fs::remove_all(save);
  fs::remove_all(anchorSave);
}
BENCHMARK(HeadlessProcessBesideBareProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void WindowedProcessBesideBareSdlWindow(benchmark::State& state) {
  vorn_test::VirtualDisplay display;
  if (!display.ok()) {
    state.SkipWithError("no display and no Xvfb");
    return;
  }
  const std::string seconds = HomeFormSeconds();
  const fs::path save = BenchFolder("window");
  const std::vector<std::string> program = {VORN_PARTYPLAY, "--seconds", seconds,   "--save-dir",
                                            save.string(),  "--window",  "720x1280"};
  const std::vector<std::string> anchor = {VORN_ANCHOR_SDL_WINDOW, seconds, "720", "1280"};
  fs::remove_all(save);
  // Each process's peak resident memory, turn by turn.
  std::vector<double> oursPeak, anchorPeak, above;
  long peak = 0;
  bool ok = bench::RunProcess(program, true) && bench::RunProcess(anchor, true);
  bench::SideBySide::Run(
      state,
      [&] {
        ok = bench::RunProcess(anchor, true, &peak) && ok;
        anchorPeak.push_back(static_cast<double>(peak) / 1024);
      },
      [&] {
        ok = bench::RunProcess(program, true, &peak) && ok;
        oursPeak.push_back(static_cast<double>(peak) / 1024);
      });
  if (!ok) state.SkipWithError("a process failed");
  for (size_t i = 0; i < oursPeak.size() && i < anchorPeak.size(); ++i) above.push_back(oursPeak[i] - anchorPeak[i]);
  state.counters["ours_peak_mib"] = bench::SideBySide::Median(oursPeak);
  state.counters["anchor_peak_mib"] = bench::SideBySide::Median(anchorPeak);
  state.counters["peak_above_anchor_mib"] = bench::SideBySide::Median(above);
  state.counters["frames"] = static_cast<double>(HomeFormFrames());
  // What each takes beyond the real time both spend presenting.
  const double shown = std::atof(seconds.c_str()) * 1e6;
  state.counters["ours_beyond_us"] = state.counters["ours_us"] - shown;
  state.counters["anchor_beyond_us"] = state.counters["anchor_us"] - shown;
  fs::remove_all(save);
}
// A turn takes about a second, so a fixed number of them.
BENCHMARK(WindowedProcessBesideBareSdlWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(bench::FixedIterations(6));
#endif

}  // namespace
