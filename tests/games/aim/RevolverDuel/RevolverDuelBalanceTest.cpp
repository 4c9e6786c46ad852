// Seeded computer-fought matches with the packaged tuning: every seat wins some, no seat is the
// usual first to die, pickups come up in most matches, and the Extra computer beats a steady
// tapper and the Hard computer more often than not.
#include <array>
#include <functional>
#include <string>

#include "RevolverDuelFixture.h"
#include "engine/core/Random.h"
#include "games/aim/RevolverDuel/RevolverDuelAI.h"
#include "match/GameCommonUtils.h"

namespace Vorn::Main {

namespace {

struct Outcome {
  int winner = 0;    // seat of the winning rank-1 row, 0 when the match did not end
  int firstOut = 0;  // the first seat to die
  bool pickup = false;
};

// Wins (or first deaths) per seat 1 to 4, entry 0 for none.
using PerSeat = std::array<int, 5>;

std::string Text(const PerSeat& n) {
  return std::to_string(n[1]) + " " + std::to_string(n[2]) + " " + std::to_string(n[3]) + " " + std::to_string(n[4]);
}

class RevolverDuelBalance : public RevolverDuelFixture {
 protected:
  // Plays one match of the seed to its end (at most three minutes). Human seats are played by
  // `standIn` computers unless it is NotAI; `each` runs before every frame of play.
  Outcome Play(uint32_t seed, PlayerCountType mode, GameAIType ai, int computers, GameAIType standIn,
               const std::function<void()>& each = nullptr) {
    engine::Random::InitState(seed);
    StartMatch(mode, ai, computers);
    for (int seat = 1; standIn != GameAIType::NotAI && seat <= GameCommonUtils::GetRealPlayerCount(mode); ++seat) {
      RevolverDuelAI::StandIn(seat, standIn);
    }
    Outcome outcome;
    for (int i = 0; i < 180 * 60 && manager()->IsGaming(); ++i) {
      if (each) each();
      eng.Step();
      outcome.pickup |= !manager()->buffEntityList().empty();
    }
    if (!manager()->deathPlayers().empty()) outcome.firstOut = manager()->deathPlayers().front();
    for (const GameResultData& row : manager()->GetGameResults()) {
      if (row.rankid == 1 && row.isWin) outcome.winner = row.playerIndex;
    }
    gaming->ExitGame();
    return outcome;
  }
};

// Four Medium computers, the balance tool's stand-in: Hard ones tap so often that they hardly leave
// their places, and most of their four-way matches run to the clock.
TEST_F(RevolverDuelBalance, InFourComputerFoughtSeatsEverySeatWinsSomeAndPickupsComeUpInMostMatches) {
  constexpr int kSeeds = 32;
  PerSeat wins{};
  int withPickup = 0;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    Outcome o = Play(seed, PlayerCountType::FourPlayer, GameAIType::NotAI, 0, GameAIType::Medium);
    ++wins[static_cast<size_t>(o.winner)];
    withPickup += o.pickup;
  }
  for (int seat = 1; seat <= 4; ++seat) EXPECT_GT(wins[static_cast<size_t>(seat)], 0) << "wins: " << Text(wins);
  EXPECT_GT(withPickup, kSeeds / 2);
}

TEST_F(RevolverDuelBalance, AgainstThreeHardComputersNoSeatIsTheUsualFirstToDie) {
  constexpr int kSeeds = 48;
  PerSeat firstOut{};
  int withPickup = 0;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    Outcome o = Play(seed, PlayerCountType::OnePlayer, GameAIType::Hard, 3, GameAIType::Hard);
    ++firstOut[static_cast<size_t>(o.firstOut)];
    withPickup += o.pickup;
  }
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_LE(firstOut[static_cast<size_t>(seat)], kSeeds * 2 / 5) << "first deaths: " << Text(firstOut);
  }
  EXPECT_GT(withPickup, kSeeds / 2);
}

TEST_F(RevolverDuelBalance, TheExtraComputerBeatsASteadyTapperAndTheHardComputer) {
  constexpr int kSeeds = 24;
  int beatsTapper = 0, beatsHard = 0;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    // A person tapping every 0.7 s; the first tap comes 0 to 0.6 s into the match, by seed.
    double next = 0.1 * (seed % 7);
    Outcome tapper = Play(seed, PlayerCountType::OnePlayer, GameAIType::Extra, 1, GameAIType::NotAI, [&] {
      if (MatchTime() + 1e-9 < next) return;
      Tap(1);
      next += 0.7;
    });
    beatsTapper += tapper.winner == 2;
    beatsHard += Play(seed, PlayerCountType::OnePlayer, GameAIType::Extra, 1, GameAIType::Hard).winner == 2;
  }
  EXPECT_GT(beatsTapper, kSeeds / 2);
  EXPECT_GT(beatsHard, kSeeds / 2);
}

}  // namespace

}  // namespace Vorn::Main
