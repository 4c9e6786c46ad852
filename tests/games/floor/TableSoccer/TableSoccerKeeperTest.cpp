/*
 * Checks where computer keepers aim on their rails, how often they aim again, and which tuning the
 * match runs on. The projection is tried first as a plain function. The keeper matches then stop
 * all balls, place one by hand or none, step match time and read the AI and the paddle's place on
 * its rail. The last tests hand over unusable lists by two ways, the parser and the registered
 * templates, and expect the built-in values from both.
 */
#include <cmath>
#include <string>

#include "TableSoccerFixture.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "games/floor/TableSoccer/TableSoccerMapEntity.h"

namespace Vorn::Main {

TEST(TableSoccerProjection, APointGoesToTheNearestPointOfTheWholeLineAndAPointLineToItsFirstEnd) {
  using V = engine::Vector3;
  struct Case {
    V p1, p2, p, expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, {2, 0, 0}, {1, 0, 3}, {1, 0, 0}},
      {{0, 0, 0}, {2, 0, 0}, {5, 0, -1}, {5, 0, 0}},  // beyond the end: not clamped
      {{1, 0, 1}, {3, 0, 3}, {3, 0, 1}, {2, 0, 2}},
      {{1, 2, 3}, {1, 2, 3}, {9, 9, 9}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    V q = TableSoccerManager::GetProjectPoint(c.p1, c.p2, c.p);
    EXPECT_LT(engine::Mathf::Distance(q, c.expected), 1e-5f) << q.x << "," << q.y << "," << q.z;
  }
}

TEST_F(TableSoccerFixture, AKeeperStandsItsFirstIntervalThenHeadsForTheOriginsPlaceWhenNoBallMoves) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 3);
  HoldBalls();
  for (const auto& [seat, ball] : manager()->balls()) ball->ResetBall();  // all waiting: none moves
  TableSoccerAI* ai = Paddle(2)->ai();
  ASSERT_NE(ai, nullptr);
  EXPECT_FLOAT_EQ(ai->switchTime(), 0.6f);
  SetRailX(2, 1.8f);
  // A new keeper stands still until its first re-aim.
  for (int i = 0; i < 30; ++i) eng.Step();
  EXPECT_FLOAT_EQ(RailX(2), 1.8f);
  EXPECT_EQ(ai->reAims(), 0);
  // The 30 steps cover half a second, short of the 0.6 s interval. Another half second brings
  // about 1.0 s, past the first re-aim and short of a second one at 1.2 s.
  StepToMatchTime(MatchTime() + 0.5);
  EXPECT_EQ(ai->reAims(), 1);
  EXPECT_EQ(ai->target(), engine::Vector3(0, 0, 0));
  EXPECT_LT(ai->direction(), 0);  // the origin lies at local x 0 of every rail
  const float x = RailX(2);
  StepToMatchTime(MatchTime() + 0.3);
  EXPECT_LT(RailX(2), x);
  EXPECT_EQ(manager()->GetCatchPoint(Paddle(2)), engine::Vector3(0, 0, 0));
}

TEST_F(TableSoccerFixture, AKeeperRunsToItsRailsEndForABallBeyondItAndHardReAimsMoreOftenAndOvershoots) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  HoldBalls();
  for (int seat = 1; seat <= 3; ++seat) Ball(seat)->ResetBall();
  // One ball moving far beyond the end of seat 3's rail, at local x 6 of the rail.
  engine::Transform* rail = Paddle(3)->transform()->parent();
  TableSoccerBallEntity* ball = Ball(4);
  // Speed 0 keeps the ball where it is put while IsStop stays false, so it still counts as a
  // moving ball for the keeper.
  ball->SetSpeed(0);
  const engine::Vector3 far = rail->TransformPoint({6, 0, -0.5f});
  ball->transform()->SetPosition(far);
  ASSERT_FALSE(ball->IsStop());
  engine::Vector3 q = manager()->GetCatchPoint(Paddle(3));
  // The catch point is not held to the rail: it stays at local x 6, although the paddle itself can
  // go no further than 2.2.
  EXPECT_NEAR(rail->InverseTransformPoint(q).x, 6, 1e-3f);
  StepToMatchTime(MatchTime() + 3);
  EXPECT_FLOAT_EQ(RailX(3), 2.2f);
  TableSoccerAI* hard = Paddle(3)->ai();
  EXPECT_FLOAT_EQ(hard->switchTime(), 0.05f);
  // Three seconds are 180 frames. An interval of 0.05 s is three frames, or four if rounding costs
  // one, and 180 / 4 gives the bound of 45.
  EXPECT_GE(hard->reAims(), 45);  // against 4 or 5 for an Easy keeper's 0.6 s

  // A target in the middle of the rail: the keeper swings past it between re-aims.
  ball->transform()->SetPosition(rail->TransformPoint({0.3f, 0, -1}));
  float lowest = 10, highest = -10;
  for (int i = 0; i < 120; ++i) {
    eng.Step();
    // The paddle comes down from 2.2, so highest is recorded only once lowest has fallen below
    // 0.3. Without that condition the approach itself would pass for a swing back.
    lowest = std::min(lowest, RailX(3));
    if (lowest < 0.3f) highest = std::max(highest, RailX(3));
  }
  EXPECT_LT(lowest, 0.29f);
  EXPECT_GT(highest, 0.3f);
}

TEST(TableSoccerTuning, ThePackagedFileLoadsAndShortOrEmptyListsKeepTheBuiltInValues) {
  engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
  engine::Log::ResetCounts();
  TableSoccerTuning packaged = TableSoccerTuning::Load();
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
  EXPECT_EQ(packaged.hardBallSpeeds, (std::vector<float>{3, 4, 5, 6}));
  EXPECT_EQ(packaged.aiDeterminedTime.size(), 3u);
  const TableSoccerTuning defaults;
  // The faults differ in kind: a list at the top level, lists that are empty or too short, a
  // negative time, a zero countdown and text in place of a number.
  for (const char* bad : {"[1, 2]", R"({"easyBallSpeeds": []})", R"({"ballRotateSpeeds": [1, 2]})",
                          R"({"aiDeterminedTime": [0.5]})", R"({"aiDeterminedTime": [0.5, 0.3, -1]})",
                          R"({"countDownTime": 0})", R"({"table": {"halfDiagonal": "big"}})"}) {
    TableSoccerTuning t;
    std::string error;
    EXPECT_FALSE(TuningReader::Parse(bad, t, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
    EXPECT_EQ(t.easyBallSpeeds, defaults.easyBallSpeeds) << bad;
    EXPECT_EQ(t.ballRotateSpeeds, defaults.ballRotateSpeeds) << bad;
    EXPECT_EQ(t.aiDeterminedTime, defaults.aiDeterminedTime) << bad;
  }
}

// A manager given lists the rules cannot use (as a template might carry): the built-in values,
// logged, and a match that plays.
class TableSoccerWithEmptyLists : public TableSoccerFixture {
 protected:
  void RegisterGame() override {
    TableSoccerTuning tuning;
    tuning.mediumBallSpeeds.clear();
    tuning.ballRotateSpeeds = {5};
    tuning.aiDeterminedTime = {0.5f};
    TableSoccerTemplates::Register(tuning);
  }
};

TEST_F(TableSoccerWithEmptyLists, TheMatchPlaysOnTheBuiltInSteps) {
  engine::Log::ResetCounts();
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Medium, 3);
  EXPECT_GE(engine::Log::ErrorCount(), 1);
  EXPECT_EQ(manager()->ballSpeeds(), TableSoccerTuning{}.mediumBallSpeeds);
  EXPECT_EQ(manager()->roundTime(), 15);
  EXPECT_FLOAT_EQ(Paddle(2)->ai()->switchTime(), TableSoccerTuning{}.aiDeterminedTime[1]);
  // A 5 here would mean that the registered one-entry list had been used.
  EXPECT_EQ(Ball(1)->rotateSpeed(), 0);
  StepToMatchTime(61);
  EXPECT_FALSE(manager()->IsGaming());
  EXPECT_EQ(endTimes.size(), 1u);
}

}  // namespace Vorn::Main
