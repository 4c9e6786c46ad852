// Seeded matches of four computer heroes (seat 1's played by a stand-in) with the packaged tuning:
// every seat wins some and none most, every match ends, a winner reaches achievement 17's 20
// points, own-colour and other-colour whacks both happen, and so do rats whacked as they sink.
#include "WhackAMoleFixture.h"
#include "engine/core/Random.h"
#include "support/SeatCounts.h"

namespace Vorn::Main {

namespace {

struct Outcome {
  int winner = 0;
  int winningScore = 0;
  int ownColour = 0;  // whacks of a hero's own colour
  int otherColour = 0;
  int sinking = 0;  // rats whacked while shrinking
};

class WhackAMoleBalance : public WhackAMoleFixture {
 protected:
  Outcome Play(uint32_t seed, GameAIType level) {
    engine::Random::InitState(seed);
    StartMatch(PlayerCountType::OnePlayer, level, 3);
    WhackAMoleAI::StandIn(1, level);
    Outcome o;
    std::vector<WhackAMoleRatEntity*> sinking;
    for (int i = 0; i < 70 * 60 && manager()->IsGaming(); ++i) {
      // Rats that are sinking and still up, before this frame's whacks.
      sinking.clear();
      for (WhackAMoleRatEntity* rat : Rats()) {
        if (rat->canclick && rat->ratState == WhackAMoleRatEntity::RatState::Hide) sinking.push_back(rat);
      }
      eng.Step();
      for (WhackAMoleRatEntity* rat : sinking) o.sinking += !rat->canclick && rat->spritePath().size() > 3;
    }
    for (int seat = 1; seat <= 4; ++seat) {
      for (int colour : *manager()->HitColours(seat)) (colour == seat ? o.ownColour : o.otherColour) += 1;
    }
    for (const GameResultData& row : manager()->GetGameResults()) {
      if (row.isWin) {
        o.winner = row.playerIndex;
        o.winningScore = row.playerScore;
      }
    }
    gaming->ExitGame();
    return o;
  }
};

TEST_F(WhackAMoleBalance, EverySeatWinsSomeAndEveryKindOfWhackHappens) {
  for (GameAIType level : {GameAIType::Hard, GameAIType::Easy}) {
    constexpr int kSeeds = 16;
    SeatCounts wins{};
    int ended = 0, twenty = 0, own = 0, other = 0, sinking = 0;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      Outcome o = Play(seed, level);
      ++wins[static_cast<size_t>(o.winner)];
      ended += o.winner != 0;
      twenty += o.winningScore >= 20;
      own += o.ownColour;
      other += o.otherColour;
      sinking += o.sinking;
    }
    EXPECT_EQ(ended, kSeeds);
    for (int seat = 1; seat <= 4; ++seat) {
      EXPECT_GT(wins[static_cast<size_t>(seat)], 0) << "wins: " << SeatCountsText(wins);
      EXPECT_LE(wins[static_cast<size_t>(seat)], kSeeds / 2) << "wins: " << SeatCountsText(wins);
    }
    EXPECT_GT(twenty, 0);
    EXPECT_GT(own, other / 4);
    EXPECT_GT(other, 0);
    EXPECT_GT(sinking, 0);
  }
}

}  // namespace
}  // namespace Vorn::Main
