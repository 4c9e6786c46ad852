#include "ComputerMatch.h"

#include <benchmark/benchmark.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "match/GameCommonUtils.h"
#include "support/MatchHost.h"

namespace Vorn::Main {

namespace {

void PlayComputerMatch(benchmark::State& state, const ComputerMatchGame& game, ComputerMatchGame::Mode mode) {
  engine::Log::SetEcho(false);
  engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
  MatchHost host(MatchHost::Options{7});
  host.Open();
  game.registerGame();
  if (!host.StartMatch(game.gameID, mode.mode, game.level, mode.computers)) {
    state.SkipWithError("the match did not start");
  } else {
    // A restart may show the seats' entities anew, so the stand-ins are set up at every start.
    auto playHumanSeats = [&] {
      for (int seat = 1; seat <= GameCommonUtils::GetRealPlayerCount(mode.mode); ++seat) {
        game.playHumanSeat(seat, game.level);
      }
    };
    playHumanSeats();
    constexpr int kFrames = 60 * 60;
    long matches = 0;
    bool wasGaming = true;
    for (auto _ : state) {
      for (int i = 0; i < kFrames; ++i) {
        host.eng.Step();
        bool gaming = host.Manager()->isGaming;
        if (wasGaming && !gaming) {
          ++matches;
          host.gaming->GameRestart();
          playHumanSeats();
        }
        wasGaming = gaming;
      }
    }
    state.counters["SimSecondsPerSecond"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames / 60.0, benchmark::Counter::kIsRate);
    state.counters["Matches"] = static_cast<double>(matches);
  }
  host.Close();
  game.unregisterGame();
}

}  // namespace

ComputerMatchRegistration::ComputerMatchRegistration(ComputerMatchGame game) {
  for (ComputerMatchGame::Mode mode : game.modes) {
    std::string name = "ComputerMatch/" + ToString(game.gameID) + "/" + ToString(mode.mode);
    benchmark::RegisterBenchmark(name.c_str(), [game, mode](benchmark::State& state) {
      PlayComputerMatch(state, game, mode);
    })->Unit(benchmark::kMillisecond);
  }
}

}  // namespace Vorn::Main
