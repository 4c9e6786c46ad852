// Seeded computer-fought matches with the packaged tuning: every match ends, every seat of four
// Hard computers wins some, every kind of slap, every swelling state, the stars and a turn to a
// new target happen in play, a Hard seat beats three Easy ones more often than its share, and
// winners reach the ten slaps of the slap-count achievement.
#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "SlapTheFaceFixture.h"
#include "engine/core/Random.h"
#include "games/aim/SlapTheFace/SlapTheFaceAI.h"
#include "match/GameCommonUtils.h"
#include "shell/SoundID.h"

namespace Vorn::Main {

namespace {

struct Outcome {
  int winner = 0;  // 0 when the match did not end in three minutes
  int winnerSlaps = 0;
  std::set<SlapTheFacePlayerStateType> states;
  bool stars = false;
  bool turned = false;  // a slapper turned to a new target
};

using PerSeat = std::array<int, 5>;

std::string Text(const PerSeat& n) {
  return std::to_string(n[1]) + " " + std::to_string(n[2]) + " " + std::to_string(n[3]) + " " + std::to_string(n[4]);
}

class SlapTheFaceBalance : public SlapTheFaceFixture {
 protected:
  // One match of the seed, its people's seats played by `standIn` computers.
  Outcome Play(uint32_t seed, PlayerCountType mode, GameAIType ai, int computers, GameAIType standIn) {
    engine::Random::InitState(seed);
    StartMatch(mode, ai, computers);
    for (int seat = 1; seat <= GameCommonUtils::GetRealPlayerCount(mode); ++seat) SlapTheFaceAI::StandIn(seat, standIn);
    Outcome o;
    for (int i = 0; i < 180 * 60 && manager()->IsGaming(); ++i) {
      eng.Step();
      for (int seat = 1; seat <= manager()->playerCount(); ++seat) {
        o.states.insert(Seat(seat).playerState);
        o.stars |= Player(seat)->starsShown();
        o.turned |= Seat(seat).targetPlayerIndex != manager()->GetTargetPlayerIndex(seat, false);
      }
    }
    for (const GameResultData& row : manager()->GetGameResults()) {
      if (row.isWin) o.winner = row.playerIndex;
    }
    if (o.winner != 0) o.winnerSlaps = Player(o.winner)->attackCount;
    gaming->ExitGame();
    return o;
  }
  int Slaps(SoundID kind) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), static_cast<int>(kind)));
  }
};

TEST_F(SlapTheFaceBalance, FourHardComputersEachWinSomeAndEveryRuleHappens) {
  constexpr int kSeeds = 40;
  PerSeat wins{};
  int stars = 0, turned = 0;
  std::set<SlapTheFacePlayerStateType> states;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    Outcome o = Play(seed, PlayerCountType::FourPlayer, GameAIType::NotAI, 0, GameAIType::Hard);
    ++wins[static_cast<size_t>(o.winner)];
    stars += o.stars;
    turned += o.turned;
    states.insert(o.states.begin(), o.states.end());
  }
  EXPECT_EQ(wins[0], 0);  // every match ended
  for (int seat = 1; seat <= 4; ++seat)
    EXPECT_GE(wins[static_cast<size_t>(seat)], kSeeds / 10) << "wins: " << Text(wins);
  EXPECT_EQ(states.size(), 6u);
  EXPECT_GT(stars, kSeeds / 2);
  EXPECT_EQ(turned, kSeeds);
  for (SoundID kind : {SoundID::Slap1, SoundID::Slap2, SoundID::Slap3, SoundID::Slap4})
    EXPECT_GT(Slaps(kind), 0) << static_cast<int>(kind);
  EXPECT_GT(Slaps(SoundID::Slap4), Slaps(SoundID::Slap1));  // Hard leans to the Green
}

TEST_F(SlapTheFaceBalance, AHardSeatBeatsThreeEasyOnesMoreOftenThanItsShareAndWinnersReachTenSlaps) {
  constexpr int kSeeds = 32;
  int hardWins = 0, tenSlaps = 0;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    Outcome o = Play(seed, PlayerCountType::OnePlayer, GameAIType::Easy, 3, GameAIType::Hard);
    ASSERT_NE(o.winner, 0) << seed;
    hardWins += o.winner == 1;
    tenSlaps += o.winnerSlaps >= 10;
  }
  EXPECT_GT(hardWins, kSeeds / 3);
  EXPECT_GT(tenSlaps, kSeeds / 3);
}

}  // namespace

}  // namespace Vorn::Main
