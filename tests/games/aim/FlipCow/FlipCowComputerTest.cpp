// The computer cow: pauses drawn anew within its level's range, its skip zones for falling down
// and falling up, a skipped look costing a whole pause, and the Extra level.
#include <vector>

#include "FlipCowFixture.h"
#include "games/aim/FlipCow/FlipCowAI.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {

TEST_F(FlipCowFixture, EachPauseIsRedrawnWithinItsLevelsRange) {
  for (GameAIType level : {GameAIType::Easy, GameAIType::Medium, GameAIType::Hard}) {
    SCOPED_TRACE(static_cast<int>(level));
    StartMatch(PlayerCountType::OnePlayer, level, 1);
    FlipCowAI* ai = Cow(2)->ai();
    ASSERT_NE(ai, nullptr);
    const engine::Vector2 range = manager()->tuning().aiRandomTime.For(level);
    std::vector<float> pauses;
    int looks = ai->looks();
    while (pauses.size() < 12) {
      eng.Step();
      if (ai->looks() == looks) continue;
      looks = ai->looks();
      pauses.push_back(ai->lastPause());
    }
    for (float pause : pauses) {
      EXPECT_GE(pause, range.x);
      EXPECT_LE(pause, range.y);
    }
    EXPECT_NE(pauses[0], pauses[1]);
    gaming->ExitGame();
    eng.StepSeconds(1.5);
  }
}

// Odd cows (falling down) tap low down or beside the circle's band below its top; even cows
// (falling up) skip inside the band below y = 1 and everywhere below y = -2.
TEST_F(FlipCowFixture, ComputerCowsSkipInTheirZones) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 1);
  FlipCowAI* ai = Cow(2)->ai();
  struct Case {
    float x, y;
    bool oddTaps, evenTaps;
  };
  for (const Case& c : std::vector<Case>{{0, -3, true, false},
                                         {0, -1, false, false},
                                         {2, -1, true, true},
                                         {-2, 0.5f, true, true},
                                         {0, 0.9f, false, false},
                                         {0, 1.5f, false, true},
                                         {3, 2, false, true},
                                         {3, -2.5f, true, false},
                                         {1.2f, -1, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EXPECT_EQ(ai->WouldTap(true, {c.x, c.y, 0}), c.oddTaps);
    EXPECT_EQ(ai->WouldTap(false, {c.x, c.y, 0}), c.evenTaps);
  }
}

// A cow held in its skip zone looks once per pause and never taps: no quicker second look.
TEST_F(FlipCowFixture, ASkippedLookCostsAWholePause) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Medium, 1);
  FlipCowAI* ai = Cow(2)->ai();
  Hold(2, {0, -3});  // an even cow below y = -2
  std::vector<float> lookTimes, pauses;
  int looks = ai->looks();
  const int taps = ai->taps();
  while (lookTimes.size() < 8) {
    float pauseBefore = ai->lastPause();
    eng.Step();
    if (ai->looks() == looks) continue;
    looks = ai->looks();
    lookTimes.push_back(static_cast<float>(MatchTime()));
    pauses.push_back(pauseBefore);
  }
  EXPECT_EQ(ai->taps(), taps);
  for (size_t k = 1; k < lookTimes.size(); ++k) EXPECT_NEAR(lookTimes[k] - lookTimes[k - 1], pauses[k], 1.5 / 60);
}

// An Extra seat plays with Hard's pause range unless the tuning has a fourth one; a
// computer's taps before the start reach the manager and move nothing.
TEST_F(FlipCowFixture, AnExtraSeatPlaysWithItsOwnRangeOrHards) {
  EnterMatch(GameID::FlipCow, PlayerCountType::OnePlayer, GameAIType::Extra, 1);
  eng.Step();
  FlipCowAI* ai = Cow(2)->ai();
  ASSERT_NE(ai, nullptr);
  const engine::Vector2 hard = manager()->tuning().aiRandomTime.For(GameAIType::Hard);
  EXPECT_EQ(engine::Vector2(ai->minTime, ai->maxTime), hard);
  const engine::Vector3 start = Cow(2)->transform()->position();
  eng.StepSeconds(2.5);
  EXPECT_GT(ai->taps(), 0);
  EXPECT_EQ(Cow(2)->transform()->position(), start);
}

TEST_F(FlipCowFixture, AnExtraSeatTakesTheFourthPauseRangeOfTheTuning) {
  FlipCowTuning tuning;
  ASSERT_TRUE(TuningReader::Parse(R"({"aiRandomTime": [[1, 2], [0.5, 1], [0.3, 0.6], [0.1, 0.2]]})", tuning));
  FlipCowTemplates::Register(tuning);
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Extra, 1);
  FlipCowAI* ai = Cow(2)->ai();
  ASSERT_NE(ai, nullptr);
  EXPECT_FLOAT_EQ(ai->minTime, 0.1f);
  EXPECT_FLOAT_EQ(ai->maxTime, 0.2f);
}

}  // namespace Vorn::Main
