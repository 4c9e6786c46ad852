// The computer player: its choice by table row, its own face's row, the pause after each choice,
// and Extra seats (reached from the command line) playing Hard's table.
#include <vector>

#include "SlapTheFaceFixture.h"
#include "games/aim/SlapTheFace/SlapTheFaceAI.h"

namespace Vorn::Main {

namespace {

using K = SlapTheFaceAttackType;

TEST(SlapTheFaceAIState, ARowPicksTheFirstKindAboveTheRollAndRedAboveItsLastEntry) {
  struct Case {
    SlapTheFaceAIState row;
    int roll;
    K kind;
  };
  const SlapTheFaceAIState even{{10, 40, 70, 100}}, short95{{25, 50, 75, 95}};
  for (const Case& c :
       {Case{even, 0, K::Red}, Case{even, 9, K::Red}, Case{even, 10, K::Orange}, Case{even, 39, K::Orange},
        Case{even, 40, K::Yellow}, Case{even, 69, K::Yellow}, Case{even, 70, K::Green}, Case{even, 99, K::Green},
        Case{short95, 94, K::Green}, Case{short95, 95, K::Red}, Case{short95, 99, K::Red}}) {
    EXPECT_EQ(c.row.Pick(c.roll), c.kind) << c.roll;
  }
}

}  // namespace

class SlapTheFaceComputer : public SlapTheFaceFixture {};

TEST_F(SlapTheFaceComputer, AComputerChoosesFromItsFacesRowAndPausesHalfASecondAfterEachChoice) {
  UseTuning([](SlapTheFaceTuning& t) {
    // Hard: Red from every row but VerySwollen's, which picks Yellow; a Green knocks 25 off.
    for (SlapTheFaceAIState& row : t.hardAISlapTheFaceProbability) row.probability = {100, 100, 100, 100};
    t.hardAISlapTheFaceProbability[2].probability = {0, 0, 100, 100};
    for (SlapTheFacrPointData& range : t.slapPointDatas) {
      if (range.attackType == K::Green) range.damage = 25;
    }
  });
  StartMatch(PlayerCountType::TwoPlayer, GameAIType::Hard, 2);
  Tap(1);  // the pointer starts in the Green: seat 3 is down to 25, very swollen
  ASSERT_EQ(Seat(3).playerState, SlapTheFacePlayerStateType::VerySwollen);
  SlapTheFaceAI* three = Player(3)->ai();
  SlapTheFaceAI* four = Player(4)->ai();
  ASSERT_NE(three, nullptr);
  StepToMatchTime(0.5 - 1.0 / 60);
  EXPECT_FALSE(three->isReady());
  StepToMatchTime(0.5);
  EXPECT_TRUE(three->isReady());
  EXPECT_EQ(three->attackType, K::Yellow);
  EXPECT_EQ(four->attackType, K::Red);

  ASSERT_TRUE(StepUntil([&] { return Player(3)->attackCount == 1; }, 3));
  int yellow = 0;
  for (const SlapTheFacrPointData& range : manager()->tuning().slapPointDatas) {
    if (range.attackType == K::Yellow) yellow = range.damage;
  }
  EXPECT_EQ(Seat(2).hp, 50 - yellow);  // a Yellow slap
  int frames = 0;
  while (!three->isReady() && frames < 120) {
    eng.Step();
    ++frames;
  }
  EXPECT_EQ(frames, 30);
}

TEST_F(SlapTheFaceComputer, AnExtraSeatPlaysWithHardsTable) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Extra, 1);
  SlapTheFaceAI* extra = Player(2)->ai();
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(Player(2)->aiType, GameAIType::Extra);
  const auto& hard = manager()->tuning().hardAISlapTheFaceProbability;
  ASSERT_EQ(extra->attackProbability().size(), hard.size());
  for (size_t row = 0; row < hard.size(); ++row)
    EXPECT_EQ(extra->attackProbability()[row].probability, hard[row].probability);
  EXPECT_TRUE(StepUntil([this] { return Player(2)->attackCount > 0; }, 5));
}

}  // namespace Vorn::Main
