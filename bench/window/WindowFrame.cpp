// The window's frame during a four-seat match (one seat played by the game's stand-in, three Hard
// computers), in a 720 x 1280 window on the display in DISPLAY or on an Xvfb started for it. Each
// frame is timed on the main thread part by part, as the program's window runs it
// (engine/platform/WindowedLoop):
//   input      the window's events
//   update     the engine's step (the game, physics, UI)
//   draw_list  the frame's draw list
//   rasterise  the software renderer drawing into the screen texture's locked memory
//   hand_over  the texture unlocked (the picture handed to the screen)
//   present    the texture drawn to the window and presented (the display's part)
// `own_us` is the sum of the first five: the frame's own work. Beside it, a bare SDL2 window of
// the same size in the same process locks a streaming texture, fills it, unlocks it and
// presents, its present timed the same way (`anchor_present_us`), so that `present_ratio` shows
// what the present costs beyond SDL2's own. Times are medians over the frames, wall-clock, and
// the main thread's CPU time beside them (`own_cpu_us`).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "SideBySide.h"
#include "app/ProgramSession.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderService.h"
#include "match/BaseGamingManager.h"
#include "match/GameCommonUtils.h"
#include "match/GamingComponent.h"
#include "match/kit/GameDescriptor.h"
#include "support/VirtualDisplay.h"

namespace Vorn::Main {

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 720, kHeight = 1280;

AppOptions MatchOptions(const GameDescriptor& game, GameDescriptor::Mode mode, const fs::path& save) {
  std::vector<std::string> args = {"partyplay",    "--headless",
                                   "--seed",       "7",
                                   "--save-dir",   save.string(),
                                   "--play",       std::to_string(static_cast<int>(game.gameID)),
                                   "--mode",       ToString(mode.mode),
                                   "--difficulty", std::to_string(static_cast<int>(game.benchLevel)),
                                   "--opponents",  std::to_string(mode.computers)};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  AppOptions options;
  std::string error;
  if (!ParseAppOptions(static_cast<int>(argv.size()), argv.data(), options, error))
    engine::Log::Error("bench: the match's command line: " + error);
  return options;
}

BaseGamingManager* Manager() {
  GamingComponent* gaming = GamingComponent::Scene();
  return gaming != nullptr ? dynamic_cast<BaseGamingManager*>(gaming->curGameManager) : nullptr;
}

double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// A bare SDL2 window drawing the way the program's does: a streaming texture locked, written,
// unlocked, drawn and presented.
class BareWindow {
 public:
  BareWindow() {
    window_ =
        SDL_CreateWindow("anchor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_SHOWN);
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    texture_ = renderer_
                   ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight)
                   : nullptr;
  }
  ~BareWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }
  bool ok() const { return texture_ != nullptr; }
  // One frame; the seconds its present took.
  double Frame() {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
      std::memset(pixels, frame_++ & 0xff, static_cast<size_t>(pitch) * kHeight);
      SDL_UnlockTexture(texture_);
    }
    const double start = Now();
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return Now() - start;
  }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int frame_ = 0;
};

void WindowedMatchFrame(benchmark::State& state, const GameDescriptor& game, GameDescriptor::Mode mode) {
  vorn_test::VirtualDisplay display;
  if (!display.ok()) {
    state.SkipWithError("no display and no Xvfb");
    return;
  }
  engine::Log::SetEcho(false);
  const fs::path save = fs::temp_directory_path() / ("vorn_bench_window_" + std::to_string(::getpid()));
  fs::remove_all(save);
  {
    ProgramSession session(MatchOptions(game, mode, save), VORN_SOURCE_DATA_DIR);
    bool started = session.Start() == 0;
    engine::Window window;
    engine::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.resizable = false;
    started = started && window.Open(options);
    auto& render = engine::RenderService::Get();
    render.SetBuildsEveryFrame(false);  // built apart below, to be timed on its own
    for (int i = 0; started && i < 60 * 60 && !(Manager() != nullptr && Manager()->IsGaming()); ++i)
      started = session.Step();
    if (!started || Manager() == nullptr || !Manager()->IsGaming()) {
      state.SkipWithError("the match did not start");
    } else {
      for (int seat = 1; seat <= GameCommonUtils::GetRealPlayerCount(mode.mode); ++seat)
        game.standIn(seat, game.benchLevel);
      for (int i = 0; i < 5 * 60; ++i) session.Step();  // into the match
      // Warms the texture and the renderer's caches.
      for (int i = 0; i < 10; ++i) {
        render.BuildFrame();
        if (engine::RasterImage* target = window.LockPicture(kWidth, kHeight)) {
          render.RenderInto(*target);
          window.UnlockPicture();
        }
        window.ShowPicture();
      }
      BareWindow anchor;
      std::vector<double> input, update, list, raster, handOver, present, own, ownCpu, anchorPresent, ratios;
      bool locked = true;
      for (auto _ : state) {
        const double cpu0 = ThreadCpuSeconds();
        const double t0 = Now();
        window.PumpEvents();
        const double t1 = Now();
        session.Step();
        const double t2 = Now();
        render.BuildFrame();
        const double t3 = Now();
        engine::RasterImage* target = window.LockPicture(kWidth, kHeight);
        if (target)
          render.RenderInto(*target);
        else
          locked = false;
        const double t4 = Now();
        if (target) window.UnlockPicture();
        const double t5 = Now();
        const double cpu1 = ThreadCpuSeconds();
        window.ShowPicture();
        const double t6 = Now();
        input.push_back(t1 - t0);
        update.push_back(t2 - t1);
        list.push_back(t3 - t2);
        raster.push_back(t4 - t3);
        handOver.push_back(t5 - t4);
        present.push_back(t6 - t5);
        own.push_back(t5 - t0);
        ownCpu.push_back(cpu1 - cpu0);
        if (anchor.ok()) {
          anchorPresent.push_back(anchor.Frame());
          if (anchorPresent.back() > 0) ratios.push_back(present.back() / anchorPresent.back());
        }
      }
      if (!locked) state.SkipWithError("the screen texture could not be drawn into directly");
      using bench::SideBySide;
      state.counters["input_us"] = SideBySide::Median(input) * 1e6;
      state.counters["update_us"] = SideBySide::Median(update) * 1e6;
      state.counters["draw_list_us"] = SideBySide::Median(list) * 1e6;
      state.counters["rasterise_us"] = SideBySide::Median(raster) * 1e6;
      state.counters["hand_over_us"] = SideBySide::Median(handOver) * 1e6;
      state.counters["own_us"] = SideBySide::Median(own) * 1e6;
      state.counters["own_cpu_us"] = SideBySide::Median(ownCpu) * 1e6;
      state.counters["present_us"] = SideBySide::Median(present) * 1e6;
      state.counters["anchor_present_us"] = SideBySide::Median(anchorPresent) * 1e6;
      state.counters["present_ratio"] = SideBySide::Median(ratios);
    }
    window.Close();
    session.Finish(0);
    session.Close();
  }
  fs::remove_all(save);
}

void RegisterGame(const GameDescriptor& game) {
  if (game.benchModes.empty()) return;
  const GameDescriptor::Mode first = game.benchModes.front();
  if (GameCommonUtils::GetRealPlayerCount(first.mode) + first.computers != 4) return;
  const std::string name = "WindowedMatchFrame/" + ToString(game.gameID);
  benchmark::RegisterBenchmark(name.c_str(),
                               [game, first](benchmark::State& state) { WindowedMatchFrame(state, game, first); })
      ->Unit(benchmark::kMicrosecond)
      ->Iterations(bench::FixedIterations(600));
}

}  // namespace

}  // namespace Vorn::Main

// The benchmarks are registered from the games' descriptors, which are all in place once main runs.
int main(int argc, char** argv) {
  for (const Vorn::Main::GameDescriptor& game : Vorn::Main::GameDescriptor::All()) Vorn::Main::RegisterGame(game);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
