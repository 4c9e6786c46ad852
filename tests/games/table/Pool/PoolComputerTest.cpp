// The computer seats' aim and strike, their kept turns, their take-over after a pocketed cue ball
// and the cancelling of a pending shot; the stable hard search.
#include <gtest/gtest.h>

#include <cmath>

#include "PoolFixture.h"
#include "engine/tween/TweenManager.h"

namespace Vorn::Main {
namespace {

class PoolComputerTest : public PoolFixture {
 protected:
  // One person (seat 1, who the dice always picks) against one computer seat at `level`; the
  // person's first shot passes the turn to the computer.
  void ToComputerTurn(GameAIType level) {
    Start(PlayerCountType::OnePlayer, level, 1);
    ASSERT_EQ(Turn(), 1);
    ShootNowhere();
    ASSERT_TRUE(UntilShotDone());
    ASSERT_EQ(Turn(), 2);
  }
  float Speed() const { return glm::length(cue()->GetComponent<engine::Rigidbody>()->velocity()); }
  static float Flat(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST_F(PoolComputerTest, EachLevelAimsItsWayAndStrikesWithItsImpulse) {
  struct Case {
    GameAIType level;
    float impulse;
    bool atBallCentre;
  };
  for (const Case& c : {Case{GameAIType::Easy, 1, true}, Case{GameAIType::Medium, 2, false},
                        Case{GameAIType::Hard, 3, false}, Case{GameAIType::Extra, 2, true}}) {
    SCOPED_TRACE(static_cast<int>(c.level));
    ToComputerTurn(c.level);
    EXPECT_FLOAT_EQ(manager()->AIPower, c.impulse);
    const engine::Vector3 nearest = rack()->GetNearestTargetBall(2, cue()->transform()->position());
    ASSERT_TRUE(StepUntil([&] { return shooter()->IsShoot; }, 5));
    eng.StepFrames(1);
    const engine::Vector3 aim = manager()->_hitPoint->transform()->position();
    if (c.atBallCentre) {
      EXPECT_LT(Flat(aim, nearest), 1e-3f);
    }
    EXPECT_NEAR(Speed(), c.impulse / manager()->tuning().ballMass, 0.1f * c.impulse / manager()->tuning().ballMass);
    manager()->ExitGame();
    eng.StepFrames(2);
  }
}

TEST_F(PoolComputerTest, AHardSeatPassesOverABlockedNearestBallToTheSecondsPotPoint) {
  Start(PlayerCountType::TwoPlayer);
  ClearTheMiddle();
  std::vector<engine::GameObject*> own = BallsOf(1), theirs = BallsOf(2);
  Place(cue(), 0, -3);
  engine::GameObject* nearest = own[0];
  engine::GameObject* second = own[1];
  Place(nearest, 0, -2);
  // Other seats' balls on the way from the nearest ball to every pocket ahead of it.
  const float block[][2] = {{0.97f, -1.3f}, {-0.97f, -1.3f}, {0.44f, -0.88f}, {-0.44f, -0.88f}};
  for (int i = 0; i < 4; ++i) Place(theirs[static_cast<size_t>(i)], block[i][0], block[i][1]);
  Place(second, -1.5f, -3.5f);
  eng.StepFrames(1);
  const engine::Vector3 a = nearest->transform()->position();
  const engine::Vector3 b = second->transform()->position();
  // Medium sees no clear pot for its nearest ball and aims at its centre.
  EXPECT_LT(Flat(rack()->GetAIHitPoint(1, GameAIType::Medium), a), 1e-4f);
  // Hard takes the second ball's pot point: 2R - 0.1 = 0.4 from its centre, away from a pocket.
  const engine::Vector3 hard = rack()->GetAIHitPoint(1, GameAIType::Hard);
  EXPECT_NEAR(Flat(hard, b), 0.4f, 1e-3f);
  EXPECT_EQ(rack()->_poolBallHitPosInfos.size(), 1u);
}

TEST_F(PoolComputerTest, EqualDistancesSearchInRackOrder) {
  Start(PlayerCountType::TwoPlayer);
  ClearTheMiddle();
  std::vector<engine::GameObject*> own = BallsOf(1);
  Place(cue(), 0, -3);
  // Mirror images below the cue ball, each with one clear pocket ahead.
  Place(own[0], 1.2f, -4);
  Place(own[1], -1.2f, -4);
  eng.StepFrames(1);
  const engine::Vector3 first = rack()->GetAIHitPoint(1, GameAIType::Hard);
  EXPECT_NEAR(Flat(first, own[0]->transform()->position()), 0.4f, 1e-3f);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rack()->GetAIHitPoint(1, GameAIType::Hard), first);
  EXPECT_NEAR(
      glm::length(PoolTargetBallController::CalculateHitPoint({1, 0, 1}, {0, 0, 0}, 0.4f) - engine::Vector3(1, 0, 1)),
      0, 1e-6f);
}

TEST_F(PoolComputerTest, AKeptTurnShootsAgainFourSecondsLaterWithoutABanner) {
  ToComputerTurn(GameAIType::Easy);
  ASSERT_TRUE(StepUntil([&] { return shooter()->IsShoot; }, 5));
  Pot(BallsOf(2).back());
  const int banners = TurnBanners();
  ASSERT_TRUE(StepUntil([&] { return !shooter()->IsShoot; }, 20));
  const double kept = MatchTime();
  EXPECT_EQ(Turn(), 2);
  ASSERT_TRUE(StepUntil([&] { return shooter()->IsShoot; }, 6));
  EXPECT_NEAR(MatchTime() - kept, 4.0, 0.1);
  EXPECT_EQ(TurnBanners(), banners);
}

TEST_F(PoolComputerTest, AfterAPocketedCueBallTheComputerStartsFromTheSpotWithTheFoulCleared) {
  Start(PlayerCountType::OnePlayer, GameAIType::Hard, 1);
  ShootNowhere();
  Pot(cue());
  ASSERT_TRUE(StepUntil([&] { return Turn() == 2; }, 20));
  // Before the 2 s wait: back on the spot, whole, the referee's foul cleared.
  const engine::Vector3 p = cue()->transform()->position();
  EXPECT_NEAR(Flat(p, manager()->CueBallOrgPos()), 0, 1e-4f);
  EXPECT_NEAR(p.y, 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(cue()->transform()->localScale().x, 0.5f);
  EXPECT_FALSE(turns()->m_refereeController->IsFoul());
  EXPECT_FALSE(manager()->IsFoul);
  EXPECT_TRUE(manager()->IsInvoking(PoolManager::delayAIPlayInvoke));
}

TEST_F(PoolComputerTest, ARestartOrAnExitDuringTheWaitCancelsTheShot) {
  for (bool exit : {false, true}) {
    SCOPED_TRACE(exit);
    ToComputerTurn(GameAIType::Hard);
    eng.StepSeconds(1);
    ASSERT_TRUE(manager()->IsInvoking(PoolManager::delayAIPlayInvoke));
    if (exit)
      manager()->ExitGame();
    else
      manager()->GameRestart();
    EXPECT_FALSE(manager()->IsInvoking(PoolManager::delayAIPlayInvoke));
    eng.StepSeconds(2.5);
    EXPECT_FALSE(shooter()->IsShoot);
    EXPECT_LT(Speed(), 1e-3f);
    if (!exit) manager()->ExitGame();
    eng.StepFrames(2);
  }
}

}  // namespace
}  // namespace Vorn::Main
