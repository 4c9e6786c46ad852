// Start-up to the home form, headless: the scene is built, the procedures run in package mode and
// the 28 tables and the dictionary load, until the home form has opened. "ProcessBesideBareSdl"
// starts the program itself (`partyplay --headless` for as many frames as the home form takes, on
// a save folder of an earlier run) beside a bare SDL2 process that opens SDL2's video and exits,
// each a new process every turn.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RunProcess.h"
#include "SideBySide.h"

#include "engine/app/UIComponent.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/VornLogHelper.h"
#include "framework/VornSetting.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/PlatformEnvironment.h"
#include "shell/UIExtension.h"
#include "shell/entry/GameEntry.h"
#include "shell/entry/StandInForms.h"
#include "shell/entry/StartupScene.h"

namespace {

namespace fs = std::filesystem;

// Frames the last in-process start-up took to open the home form.
int64_t framesToHomeForm = 0;

void StartUpToHomeForm(benchmark::State& state) {
  const fs::path data = VORN_SOURCE_DATA_DIR;
  std::ifstream in(data / "Config");
  std::ostringstream config;
  config << in.rdbuf();
  const fs::path save = fs::temp_directory_path() / ("vorn_bench_startup_" + std::to_string(::getpid()));
  engine::AssetRegistry::Get().SetDataRoot(data.string());
  Vorn::Main::StandInForms::RegisterMissing();
  int64_t frames = 0;
  for (auto _ : state) {
    fs::remove_all(save);
    fs::create_directories(save);
    {
      engine::Engine eng;
      Vorn::Main::StartupScene::Options options;
      options.configText = config.str();
      options.settingsFolder = save.string();
      Vorn::Main::StartupScene::Create(options);
      int i = 0;
      for (; i < 600; ++i) {
        eng.Step();
        if (Vorn::Main::UIExtension::HasUIForm(Vorn::GameEntryBase::UI, 1001)) break;
      }
      frames += i + 1;
      if (i == 600) state.SkipWithError("the home form did not open");
    }
    Vorn::Main::GameEntry::ClearEntries();
    Vorn::Main::UIExtension::Init();
    Vorn::VornSetting::SetStore(nullptr);
    Vorn::VornLogHelper::Shutdown();
    Vorn::PlatformComponentBase::ResetStatics();
    Vorn::PlatformEnvironment::Reset();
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
  const std::vector<std::string> program = {VORN_PARTYPLAY, "--headless", "--seconds", seconds, "--save-dir", save.string()};
  fs::remove_all(save);
  bool ok = bench::RunProcess(program);
  bench::SideBySide::Run(
      state, [&] { ok = bench::RunProcess({VORN_ANCHOR_SDL_OPEN}) && ok; }, [&] { ok = bench::RunProcess(program) && ok; });
  if (!ok) state.SkipWithError("a process failed");
  state.counters["frames"] = static_cast<double>(frames);
  fs::remove_all(save);
}
BENCHMARK(ProcessBesideBareSdl)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace
