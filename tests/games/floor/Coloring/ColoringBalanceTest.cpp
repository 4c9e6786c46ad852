// Seeded computer-painted matches with the packaged tuning (the fixture's: seats of people played by
// computers of the match's level): every seat wins its share, every match
// ends at the end of its time, and what the rules describe happens in play: all three modes are
// drawn, painters arrive in their own areas and bump into walls and each other, cells are painted
// over and areas change hands.
#include <array>
#include <string>

#include "ColoringFixture.h"
#include "engine/core/Random.h"
#include "games/floor/Coloring/ColoringAI.h"
#include "match/GameCommonUtils.h"

namespace Vorn::Main {

namespace {

using PerSeat = std::array<int, 5>;  // seats 1 to 4, entry 0 for none

std::string Text(const PerSeat& n) {
  return std::to_string(n[1]) + " " + std::to_string(n[2]) + " " + std::to_string(n[3]) + " " + std::to_string(n[4]);
}

struct Seen {
  std::array<int, 4> draws{0, 0, 0, 0};
  int arrivals = 0;
  int bumps = 0;
  int overpainted = 0;  // frames in which a seat lost cells
  int areasTaken = 0;   // areas passing from one seat to another
  double length = 0;    // seconds of play
};

class ColoringBalance : public ColoringFixture {
 protected:
  // Plays one match of the seed to its end, human seats played by computers of the match's level.
  int Play(uint32_t seed, PlayerCountType mode, GameAIType ai, int computers, Seen& seen) {
    engine::Random::InitState(seed);
    StartMatch(mode, ai, computers);
    for (int seat = 1; seat <= GameCommonUtils::GetRealPlayerCount(mode); ++seat) ColoringAI::StandIn(seat, ai);
    std::vector<int> owners, scores;
    for (int i = 0; i < 70 * 60 && manager()->IsGaming(); ++i) {
      eng.Step();
      const std::vector<int>& now = manager()->playerScores();
      for (size_t k = 0; k < scores.size(); ++k) seen.overpainted += now[k] < scores[k];
      scores = now;
      const std::vector<ColoringArea>& areas = manager()->colorAreas();
      owners.resize(areas.size(), 0);
      for (size_t k = 0; k < areas.size(); ++k) {
        seen.areasTaken += owners[k] != 0 && areas[k].PlayerIndex != owners[k];
        owners[k] = areas[k].PlayerIndex;
      }
    }
    seen.length = MatchTime();
    for (const auto& [seat, painter] : manager()->players()) {
      const ColoringAI::Record& r = painter->ai()->record();
      for (size_t m = 0; m < 4; ++m) seen.draws[m] += r.draws[m];
      seen.arrivals += r.arrivals;
      seen.bumps += r.bumps;
    }
    int winner = 0;
    for (const GameResultData& row : manager()->GetGameResults())
      if (row.rankid == 1 && row.isWin) winner = row.playerIndex;
    gaming->ExitGame();
    return winner;
  }
};

// At Medium, whose weights draw all three modes (Hard never draws Avoidance; it comes on arrivals
// and bumps).
TEST_F(ColoringBalance, FourMediumPaintersEachWinTheirShareAndEveryRuleHappens) {
  constexpr int kSeeds = 24;
  PerSeat wins{};
  Seen seen;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    Seen match;
    ++wins[static_cast<size_t>(Play(seed, PlayerCountType::FourPlayer, GameAIType::Medium, 0, match))];
    EXPECT_NEAR(match.length, 60, 0.05) << seed;
    for (size_t m = 0; m < 4; ++m) seen.draws[m] += match.draws[m];
    seen.arrivals += match.arrivals;
    seen.bumps += match.bumps;
    seen.overpainted += match.overpainted;
    seen.areasTaken += match.areasTaken;
  }
  for (int seat = 1; seat <= 4; ++seat)
    EXPECT_GE(wins[static_cast<size_t>(seat)], kSeeds / 8) << "wins: " << Text(wins);
  EXPECT_EQ(wins[0], 0);
  for (size_t mode = 1; mode <= 3; ++mode) EXPECT_GT(seen.draws[mode], kSeeds) << "mode " << mode;
  EXPECT_GT(seen.arrivals, kSeeds);
  EXPECT_GT(seen.bumps, kSeeds);
  EXPECT_GT(seen.overpainted, kSeeds * 10);
  EXPECT_GT(seen.areasTaken, kSeeds * 4);
}

TEST_F(ColoringBalance, AgainstThreeComputersOfEachLevelEverySeatWinsSome) {
  constexpr int kSeeds = 16;
  for (GameAIType level : {GameAIType::Easy, GameAIType::Medium, GameAIType::Hard}) {
    SCOPED_TRACE(static_cast<int>(level));
    PerSeat wins{};
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      Seen match;
      ++wins[static_cast<size_t>(Play(seed, PlayerCountType::OnePlayer, level, 3, match))];
    }
    for (int seat = 1; seat <= 4; ++seat) EXPECT_GT(wins[static_cast<size_t>(seat)], 0) << "wins: " << Text(wins);
  }
}

}  // namespace

}  // namespace Vorn::Main
