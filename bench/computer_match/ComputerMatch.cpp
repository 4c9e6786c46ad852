// The all-computer match benchmark: every game in the build, from its descriptor
// (match/kit/GameDescriptor.h: its id, the modes to play, the level of its computer players and the
// stand-in that plays a human seat). The benchmark runs the program itself (app/ProgramSession,
// headless, as `partyplay --play`: the start-up, the menus, the match forms and the game), plays the
// match with every human seat taken by a stand-in, restarts it whenever it ends, and reports
// simulated game seconds per wall-clock second over match time only (from each match's start to its
// end; the restarts' countdowns left out). For the first mode it also runs the program exactly as
//   partyplay --headless --play <game> --mode <mode> --difficulty <level> --opponents <n> --stand-in --seconds 600
// does (the human seats played by the same stand-in, so both measure the same kind of match), its
// frames timed apart as match and post-match time, so its in-match figure can be compared with the
// benchmark's; the benchmark's first match (the same seed and stand-in) is the one the program
// plays, so its rate is reported apart as well (FirstMatchCpuRate, ratio_to_first_match).

#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "RunProcess.h"
#include "SideBySide.h"
#include "app/ProgramSession.h"
#include "engine/core/Log.h"
#include "engine/render/RenderService.h"
#include "match/BaseGamingManager.h"
#include "match/GameCommonUtils.h"
#include "match/GamingComponent.h"
#include "match/MatchServices.h"
#include "match/kit/GameDescriptor.h"

namespace Vorn::Main {

namespace {

namespace fs = std::filesystem;

// The command line `partyplay --headless --play ...` in a save folder of its own (without the
// program's path); with `standIn` the program itself hands the human seats to the stand-in.
std::vector<std::string> MatchArgs(const GameDescriptor& game, GameDescriptor::Mode mode, const fs::path& save,
                                   bool standIn = false) {
  std::vector<std::string> args = {"--headless",
                                   "--seed",
                                   "7",
                                   "--save-dir",
                                   save.string(),
                                   "--play",
                                   std::to_string(static_cast<int>(game.gameID)),
                                   "--mode",
                                   ToString(mode.mode),
                                   "--difficulty",
                                   std::to_string(static_cast<int>(game.benchLevel))};
  if (mode.computers > 0) args.insert(args.end(), {"--opponents", std::to_string(mode.computers)});
  if (standIn) args.push_back("--stand-in");
  return args;
}

// The same read by the program's own parser, for the program run in this process.
AppOptions MatchOptions(const GameDescriptor& game, GameDescriptor::Mode mode, const fs::path& save,
                        bool standIn = false) {
  std::vector<std::string> args = MatchArgs(game, mode, save, standIn);
  args.insert(args.begin(), "partyplay");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  AppOptions options;
  std::string error;
  if (!ParseAppOptions(static_cast<int>(argv.size()), argv.data(), options, error))
    engine::Log::Error("bench: the match's command line: " + error);
  return options;
}

fs::path SaveFolder() {
  static int runs = 0;
  fs::path dir =
      fs::temp_directory_path() / ("vorn_bench_match_" + std::to_string(::getpid()) + "_" + std::to_string(++runs));
  fs::remove_all(dir);
  return dir;
}

// Simulated seconds per second of each game and mode's match, for the program's run to compare.
std::map<std::string, double>& MatchRates() {
  static std::map<std::string, double> rates;
  return rates;
}
std::map<std::string, double>& MatchCpuRates() {
  static std::map<std::string, double> rates;
  return rates;
}
// The same over each game and mode's first match alone: the match the program's own run plays
// (the same seed, the same stand-in), where the later, restarted matches differ.
std::map<std::string, std::pair<double, double>>& FirstMatchRates() {
  static std::map<std::string, std::pair<double, double>> rates;  // wall, CPU
  return rates;
}
// The same for the program's own run in this process.
std::map<std::string, double>& ProgramRates() {
  static std::map<std::string, double> rates;
  return rates;
}
std::string Key(const GameDescriptor& game, GameDescriptor::Mode mode) {
  return ToString(game.gameID) + "/" + ToString(mode.mode);
}

BaseGamingManager* Manager() {
  GamingComponent* gaming = GamingComponent::Scene();
  return gaming != nullptr ? dynamic_cast<BaseGamingManager*>(gaming->curGameManager) : nullptr;
}

// The human seats handed to computer players. A restart may show the seats' entities anew, so
// this is done at every start.
void PlayHumanSeats(const GameDescriptor& game, GameDescriptor::Mode mode) {
  for (int seat = 1; seat <= GameCommonUtils::GetRealPlayerCount(mode.mode); ++seat)
    game.standIn(seat, game.benchLevel);
}

// The start-up, the home form, the game entered from it, the countdown; then the human seats
// handed to computer players. False when the match did not start.
bool StartMatch(ProgramSession& session, const GameDescriptor& game, GameDescriptor::Mode mode) {
  bool started = session.Start() == 0;
  for (int i = 0; started && i < 60 * 60 && !(Manager() != nullptr && Manager()->IsGaming()); ++i)
    started = session.Step();
  if (!started || Manager() == nullptr || !Manager()->IsGaming()) return false;
  PlayHumanSeats(game, mode);
  return true;
}

// Runs `measure` on a session whose match has started (with the human seats played by stand-ins),
// then ends the session.
template <class Measure>
void InMatch(benchmark::State& state, const GameDescriptor& game, GameDescriptor::Mode mode, Measure&& measure) {
  engine::Log::SetEcho(false);
  const fs::path save = SaveFolder();
  ProgramSession session(MatchOptions(game, mode, save), VORN_SOURCE_DATA_DIR);
  if (StartMatch(session, game, mode))
    measure(session);
  else
    state.SkipWithError("the match did not start");
  session.Finish(0);
  session.Close();
  fs::remove_all(save);
}

bool InPlay() { return Manager() != nullptr && Manager()->IsGaming(); }

// Wall time of a run's frames split into match time (the frames that began with a match in play,
// from its start to its end) and the rest (start-up, countdowns, the game-over forms). The clocks
// are read only where one part gives way to the other, so timing costs the frames nothing. The
// process's CPU time is kept beside the wall time: on a busy machine it moves far less.
struct MatchClock {
  long matchFrames = 0, otherFrames = 0;
  double matchWall = 0, otherWall = 0, matchCpu = 0, otherCpu = 0;

  // One frame of the session; false once the program asked to quit.
  bool Step(ProgramSession& session) {
    const bool gaming = InPlay();
    if (!open_ || gaming != gaming_) {
      Close();
      open_ = true;
      gaming_ = gaming;
      wallStart_ = std::chrono::steady_clock::now();
      cpuStart_ = CpuSeconds();
    }
    ++(gaming ? matchFrames : otherFrames);
    return session.Step();
  }
  // Ends the part being timed (before the figures are read).
  void Close() {
    if (!open_) return;
    open_ = false;
    (gaming_ ? matchWall : otherWall) +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    (gaming_ ? matchCpu : otherCpu) += CpuSeconds() - cpuStart_;
  }
  static double Rate(long frames, double wall) {
    return wall > 0 ? static_cast<double>(frames) * engine::Engine::kFrameSeconds / wall : 0;
  }
  double matchRate() const { return Rate(matchFrames, matchWall); }
  double matchCpuRate() const { return Rate(matchFrames, matchCpu); }
  double otherRate() const { return Rate(otherFrames, otherWall); }

 private:
  static double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
  }
  bool open_ = false, gaming_ = false;
  std::chrono::steady_clock::time_point wallStart_;
  double cpuStart_ = 0;
};

void PlayComputerMatch(benchmark::State& state, const GameDescriptor& game, GameDescriptor::Mode mode) {
  InMatch(state, game, mode, [&](ProgramSession& session) {
    constexpr int kFrames = 60 * 60;
    long matches = 0;
    MatchClock clock, first;
    bool wasGaming = true;
    for (auto _ : state) {
      for (int i = 0; i < kFrames; ++i) {
        clock.Step(session);
        const bool gaming = InPlay();
        if (wasGaming && !gaming) {
          ++matches;
          clock.Close();  // the restart is not match time
          if (matches == 1) first = clock;
          GamingComponent::Scene()->GameRestart();
          PlayHumanSeats(game, mode);
        }
        wasGaming = gaming;
      }
    }
    clock.Close();
    // The rate over match time only: the restarts' countdowns are left out.
    const double rate = clock.matchRate();
    state.counters["SimSecondsPerSecond"] = rate;
    state.counters["CpuRate"] = clock.matchCpuRate();
    state.counters["AllFramesRate"] =
        MatchClock::Rate(clock.matchFrames + clock.otherFrames, clock.matchWall + clock.otherWall);
    state.counters["Matches"] = static_cast<double>(matches);
    MatchRates()[Key(game, mode)] = rate;
    MatchCpuRates()[Key(game, mode)] = clock.matchCpuRate();
    if (matches > 0) {
      state.counters["FirstMatchCpuRate"] = first.matchCpuRate();
      FirstMatchRates()[Key(game, mode)] = {first.matchRate(), first.matchCpuRate()};
    }
  });
}

// One frame of a running match drawn as a window or a screenshot shows it: the draw list built
// and rasterised by the software renderer, ten seconds into the match.
void DrawMatchFrame(benchmark::State& state, const GameDescriptor& game, GameDescriptor::Mode mode) {
  InMatch(state, game, mode, [&](ProgramSession& session) {
    for (int i = 0; i < 10 * 60; ++i) session.Step();
    auto& render = engine::RenderService::Get();
    const double cpuStart = bench::SideBySide::ProcessCpuSeconds();
    for (auto _ : state) {
      render.BuildFrame();
      benchmark::DoNotOptimize(render.RenderImage().data());
    }
    // Every thread's CPU time per frame, the render workers' included.
    if (state.iterations() > 0)
      state.counters["cpu_all_threads_us"] =
          (bench::SideBySide::ProcessCpuSeconds() - cpuStart) * 1e6 / static_cast<double>(state.iterations());
    state.counters["items"] = static_cast<double>(render.frame().items().size());
    // What the rasteriser left out as hidden: items (counted per strip) and pixels not cleared.
    auto& raster = render.rasterizer();
    state.counters["hidden"] = static_cast<double>(raster.hiddenItemCount());
    state.counters["uncleared"] = static_cast<double>(raster.unclearedPixelCount());
    // The same list rasterised with what is hidden left out and with every item drawn, in turns:
    // hidden_ratio is the median of the pairs' ratios.
    std::vector<double> full, skipping, ratios;
    for (int k = 0; k < 60; ++k)
      for (int turn = 0; turn < 2; ++turn) {
        const bool skip = (k + turn) % 2 == 0;
        raster.skipHidden = skip;
        (skip ? skipping : full).push_back(bench::SideBySide::Time([&] { render.RenderImage(); }));
        if (turn == 1) ratios.push_back(skipping.back() / full.back());
      }
    raster.skipHidden = true;
    state.counters["full_us"] = bench::SideBySide::Median(full) * 1e6;
    state.counters["hidden_ratio"] = bench::SideBySide::Median(ratios);
  });
}

// The program as the command line runs it for 600 s of game time with --stand-in, start-up and
// end included, its frames timed apart as match and post-match time (the program's 600 s are
// mostly the game-over form, once its one match has ended).
void RunProgram(benchmark::State& state, const GameDescriptor& game, GameDescriptor::Mode mode) {
  engine::Log::SetEcho(false);
  constexpr double kSeconds = 600;
  double wall = 0;
  MatchClock clock;
  for (auto _ : state) {
    const fs::path save = SaveFolder();
    AppOptions options = MatchOptions(game, mode, save, true);
    options.seconds = kSeconds;
    const auto start = std::chrono::steady_clock::now();
    ProgramSession session(options, VORN_SOURCE_DATA_DIR);
    if (session.Start() != 0) {
      state.SkipWithError("the program did not start");
      break;
    }
    // The frames of ProgramSession::Run headless.
    const auto frames = static_cast<long long>(kSeconds / engine::Engine::kFrameSeconds + 0.5);
    for (long long i = 0; i < frames && clock.Step(session); ++i) {}
    clock.Close();
    session.Finish(0);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    session.Close();
    fs::remove_all(save);
  }
  if (wall <= 0) return;
  const double rate = static_cast<double>(state.iterations()) * kSeconds / wall;
  state.counters["SimSecondsPerSecond"] = rate;
  state.counters["InMatchRate"] = clock.matchRate();
  state.counters["InMatchCpuRate"] = clock.matchCpuRate();
  state.counters["PostMatchRate"] = clock.otherRate();
  state.counters["InMatchSeconds"] =
      static_cast<double>(clock.matchFrames) * engine::Engine::kFrameSeconds / static_cast<double>(state.iterations());
  state.counters["post_match_wall_share"] = clock.otherWall / wall;
  ProgramRates()[Key(game, mode)] = rate;
  // The program's in-match speed over the match benchmark's for the same game and mode, when it ran.
  if (auto it = MatchRates().find(Key(game, mode)); it != MatchRates().end() && it->second > 0)
    state.counters["ratio_to_match"] = clock.matchRate() / it->second;
  if (auto it = MatchCpuRates().find(Key(game, mode)); it != MatchCpuRates().end() && it->second > 0)
    state.counters["cpu_ratio_to_match"] = clock.matchCpuRate() / it->second;
  // Beside the benchmark's first match, the same match as the program's: like with like.
  if (auto it = FirstMatchRates().find(Key(game, mode)); it != FirstMatchRates().end() && it->second.second > 0) {
    state.counters["ratio_to_first_match"] = clock.matchRate() / it->second.first;
    state.counters["cpu_ratio_to_first_match"] = clock.matchCpuRate() / it->second.second;
  }
}

#ifdef VORN_PARTYPLAY
// The same command run by the program binary as a process of its own: its speed over the run
// above (through the same loop in this process) shows that the benchmark measures what the
// program does.
void RunProgramProcess(benchmark::State& state, const GameDescriptor& game, GameDescriptor::Mode mode) {
  constexpr double kSeconds = 600;
  double wall = 0;
  for (auto _ : state) {
    const fs::path save = SaveFolder();
    std::vector<std::string> args = MatchArgs(game, mode, save, true);
    args.insert(args.begin(), VORN_PARTYPLAY);
    args.insert(args.end(), {"--seconds", "600"});
    const auto start = std::chrono::steady_clock::now();
    const bool ok = bench::RunProcess(args);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fs::remove_all(save);
    if (!ok) {
      state.SkipWithError("the program failed");
      return;
    }
  }
  if (wall <= 0) return;
  const double rate = static_cast<double>(state.iterations()) * kSeconds / wall;
  state.counters["SimSecondsPerSecond"] = rate;
  if (auto it = ProgramRates().find(Key(game, mode)); it != ProgramRates().end() && it->second > 0)
    state.counters["ratio_to_benchmark"] = rate / it->second;
}
#endif

}  // namespace

namespace {

void RegisterGame(const GameDescriptor& game) {
  for (GameDescriptor::Mode mode : game.benchModes) {
    std::string name = "ComputerMatch/" + Key(game, mode);
    benchmark::RegisterBenchmark(name.c_str(), [game, mode](benchmark::State& state) {
      PlayComputerMatch(state, game, mode);
    })->Unit(benchmark::kMillisecond);
  }
  if (game.benchModes.empty()) return;
  const GameDescriptor::Mode first = game.benchModes.front();
  std::string frame = "DrawFrame/" + ToString(game.gameID) + "/" + ToString(first.mode);
  benchmark::RegisterBenchmark(frame.c_str(), [game, first](benchmark::State& state) {
    DrawMatchFrame(state, game, first);
  })->Unit(benchmark::kMillisecond);
  std::string name = "Program/" + ToString(game.gameID) + "/" + ToString(first.mode) + "/600s";
  benchmark::RegisterBenchmark(name.c_str(), [game, first](benchmark::State& state) { RunProgram(state, game, first); })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(bench::FixedIterations(3));
#ifdef VORN_PARTYPLAY
  std::string process = "Process/" + ToString(game.gameID) + "/" + ToString(first.mode) + "/600s";
  benchmark::RegisterBenchmark(process.c_str(),
                               [game, first](benchmark::State& state) { RunProgramProcess(state, game, first); })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(bench::FixedIterations(3))
      ->UseRealTime();
#endif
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
