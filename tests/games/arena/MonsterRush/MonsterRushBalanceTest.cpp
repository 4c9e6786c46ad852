// Seeded matches of computer heroes with the packaged tuning: with four heroes, every seat wins
// some and none most, no seat is the usual first out and every match ends; against three computer
// heroes a stand-in human's bumps put a computer hero out soon after in some matches.
#include "MonsterRushFixture.h"
#include "engine/core/Random.h"
#include "match/GameCommonUtils.h"
#include "support/SeatCounts.h"

namespace Vorn::Main {

namespace {

struct Outcome {
  int winner = 0;
  int firstOut = 0;
  bool bumpedOut = false;
};

class MonsterRushBalance : public MonsterRushFixture {
 protected:
  // One match of the seed, its human seats played by stand-ins of the level, to its end (at most
  // ten minutes).
  Outcome Play(uint32_t seed, PlayerCountType mode, GameAIType level, int computers) {
    engine::Random::InitState(seed);
    StartMatch(mode, level, computers);
    for (int seat = 1; seat <= GameCommonUtils::GetRealPlayerCount(mode); ++seat) MonsterRushAI::StandIn(seat, level);
    Outcome o;
    for (int i = 0; i < 600 * 60 && manager()->IsGaming(); ++i) eng.Step();
    o.bumpedOut = manager()->collisionAIDeathCount() > 0;
    if (!manager()->deathPlayers().empty()) o.firstOut = manager()->deathPlayers().front();
    for (const GameResultData& row : manager()->GetGameResults()) {
      if (row.isWin) o.winner = row.playerIndex;
    }
    gaming->ExitGame();
    return o;
  }
};

TEST_F(MonsterRushBalance, FourHeroesEachWinSomeAndEveryMatchEnds) {
  constexpr int kSeeds = 16;
  for (GameAIType level : {GameAIType::Hard, GameAIType::Easy}) {
    SeatCounts wins{}, firstOut{};
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      Outcome o = Play(seed, PlayerCountType::FourPlayer, level, 0);
      ++wins[static_cast<size_t>(o.winner)];
      ++firstOut[static_cast<size_t>(o.firstOut)];
    }
    EXPECT_EQ(wins[0], 0) << "matches that did not end";
    for (int seat = 1; seat <= 4; ++seat) {
      EXPECT_GT(wins[static_cast<size_t>(seat)], 0) << "wins: " << SeatCountsText(wins);
      EXPECT_LE(wins[static_cast<size_t>(seat)], kSeeds / 2) << "wins: " << SeatCountsText(wins);
      EXPECT_LE(firstOut[static_cast<size_t>(seat)], kSeeds / 2) << "first out: " << SeatCountsText(firstOut);
    }
  }
}

TEST_F(MonsterRushBalance, AHumansBumpsSometimesPutAComputerHeroOut) {
  constexpr int kSeeds = 16;
  int bumpedOut = 0;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    bumpedOut += Play(seed, PlayerCountType::OnePlayer, GameAIType::Hard, 3).bumpedOut;
  }
  EXPECT_GT(bumpedOut, 0);
}

}  // namespace
}  // namespace Vorn::Main
