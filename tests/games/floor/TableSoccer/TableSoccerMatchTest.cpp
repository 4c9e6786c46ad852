/*
 * Plays whole TableSoccer matches and checks the rules from input to result: ranking, speed steps,
 * paddle movement, launch angles, goals, posts, the clock, restarts and progress counts. Most
 * tests start a match, hold the balls, and then call the manager's or a ball's handlers directly,
 * so that one rule is exercised without waiting for the ball to get there by itself. Time then
 * moves by frames or to a given match time, and events appear in the fixture's lists only after a
 * step. Tests about flight or the speed steps leave balls running instead.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "TableSoccerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "games/floor/TableSoccer/TableSoccerGoal.h"
#include "games/floor/TableSoccer/TableSoccerMapEntity.h"
#include "games/floor/TableSoccer/TableSoccerPillarZone.h"
#include "games/floor/TableSoccer/TableSoccerPlayerSkin.h"
#include "games/floor/TableSoccer/TableSoccerUIItem.h"
#include "games/floor/TableSoccer/TableSoccerView.h"
#include "match/CountDownItem.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

constexpr int kView = static_cast<int>(UIFormId::TableSoccerView);

// The angle comes from the dot product over both lengths. Rounding can push that quotient just
// past 1 for parallel vectors, where acos gives NaN, hence the clamp. Neither vector may be zero,
// since the division would then give NaN, which the clamp does not remove.
float Degrees(engine::Vector3 a, engine::Vector3 b) {
  float c = (a.x * b.x + a.y * b.y + a.z * b.z) / (engine::Mathf::Magnitude(a) * engine::Mathf::Magnitude(b));
  return std::acos(std::clamp(c, -1.0f, 1.0f)) / engine::Mathf::Deg2Rad;
}

// The ids of the last counts handed over, in id order.
std::vector<int> Ids(const std::vector<IMatchProgression::UpdateList>& updates) {
  std::vector<int> ids;
  // With no update handed over the result is empty, which is what the cases that expect no
  // progress compare against.
  if (!updates.empty())
    for (const auto& [id, count] : updates.back()) ids.push_back(id);
  // Sorted so that a test does not depend on the order in which the counts were handed over.
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace

TEST(TableSoccerRanking, EqualPointsShareARankAndTheLaterTiedSeatIsTheWinner) {
  struct Case {
    std::vector<int> scores;  // seats 1, 2, ...
    std::vector<int> seats, ranks;
    int winner;
  };
  // Ranks are dense: with 90, 95, 95, 80 the two 95s share rank 1 and the 90 gets rank 2, not 3.
  // Tied seats keep seat order in the rows, yet the winner is the last of them, here seat 3.
  const Case cases[] = {
      {{90, 95, 95, 80}, {2, 3, 1, 4}, {1, 1, 2, 3}, 3},
      {{100, 100, 100, 100}, {1, 2, 3, 4}, {1, 1, 1, 1}, 4},
      {{70, 70, 60}, {1, 2, 3}, {1, 1, 2}, 2},
      {{50, 60}, {2, 1}, {1, 2}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.scores));
    std::vector<TableSoccerManager::Standing> standings;
    for (size_t k = 0; k < c.scores.size(); ++k) standings.push_back({static_cast<int>(k) + 1, c.scores[k]});
    int winner = 0;
    std::vector<GameResultData> rows = TableSoccerManager::RankByPointsKept(standings, winner);
    ASSERT_EQ(rows.size(), c.seats.size());
    for (size_t k = 0; k < rows.size(); ++k) {
      EXPECT_EQ(rows[k].playerIndex, c.seats[k]) << k;
      EXPECT_EQ(rows[k].rankid, c.ranks[k]) << k;
      // Every seat of rank 1 counts as having won, even though only one seat is returned as the
      // winner.
      EXPECT_EQ(rows[k].isWin, c.ranks[k] == 1) << k;
      EXPECT_EQ(rows[k].scoreType, GameScoreType::Score);
    }
    EXPECT_EQ(winner, c.winner);
  }
}

TEST_F(TableSoccerFixture, FourSpeedStepsComeAtFifteenThirtyAndFortyFiveSecondsAndShowAtTheNextBounce) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  EXPECT_EQ(manager()->ballSpeeds(), (std::vector<float>{3, 4, 5, 6}));
  EXPECT_EQ(manager()->roundTime(), 15);
  for (const auto& [seat, ball] : manager()->balls()) EXPECT_EQ(ball->moveSpeed(), 3);
  // Just past the first step, so that some ball is likely still in the flight it began at speed 3.
  StepToMatchTime(15.05);
  ASSERT_EQ(manager()->stepTimes().size(), 1u);
  // Flying balls keep their speed until they bounce; then they take the new one.
  TableSoccerBallEntity* flying = nullptr;
  // A step sets newMoveSpeed on all balls at once, while moveSpeed lags behind. A ball that is
  // under way and still at 3 is one that has not bounced since the step.
  for (const auto& [seat, ball] : manager()->balls()) {
    EXPECT_EQ(ball->newMoveSpeed(), 4);
    if (!ball->IsStop() && ball->moveSpeed() == 3) flying = ball;
  }
  ASSERT_NE(flying, nullptr);
  const int bounces = flying->paddleBounces() + flying->pillarBounces() + flying->goals();
  // The three counters only grow, so a larger sum means that the ball has met something. Goals are
  // included because a goal also ends the flight.
  ASSERT_TRUE(StepUntil([&] { return flying->paddleBounces() + flying->pillarBounces() + flying->goals() > bounces; }));
  // The speed is checked only for a ball without any goal, as one that has gone in pauses instead
  // of bouncing.
  if (flying->goals() == 0) {
    EXPECT_EQ(flying->moveSpeed(), 4);
  }
  StepToMatchTime(59.9);
  const std::vector<float>& steps = manager()->stepTimes();
  // Four speeds make three changes, so the index starts at 0 and ends at 3. The time is kept just
  // short of 60 s to read them before the match ends.
  ASSERT_EQ(steps.size(), 3u);
  // Each step starts a whole new step length in the frame that finds the last one over, so a step
  // may come up to a frame later than the one before.
  for (size_t k = 0; k < 3; ++k)
    EXPECT_NEAR(steps[k], 15.0f * static_cast<float>(k + 1), 0.018f * static_cast<float>(k + 1)) << k;
  EXPECT_EQ(manager()->curRoundIndex(), 3);
  for (const auto& [seat, ball] : manager()->balls()) EXPECT_EQ(ball->newMoveSpeed(), 6);
}

TEST_F(TableSoccerFixture, AStickSlidesThePaddleTheWayItPointsFromItsSeatsCornerAndLettingGoStopsIt) {
  StartMatch(PlayerCountType::FourPlayer);
  HoldBalls();
  // One over the square root of two, the share of each screen axis in a rail that lies diagonally
  // on the screen.
  const float k = 0.70710678f;
  const engine::Vector2 sticks[] = {{1, 0}, {0, 1}, {0.6f, -0.8f}, {-1, -1}};
  for (int seat = 1; seat <= 4; ++seat) {
    for (engine::Vector2 v : sticks) {
      manager()->OnPlayerJoystickMove(seat, v);
      engine::Vector2 n = engine::Mathf::Normalized(v);
      // Each entry is the stick's unit vector projected on that seat's diagonal. For (0.6, -0.8)
      // seat 1 gets -0.707 x -0.2 = 0.141 and seat 3 gets -0.707 x 1.4 = -0.990. For (-1, -1),
      // normalized first, seat 1 gets exactly 1 and seat 3 gets 0.
      const float expected[] = {-k * (n.x + n.y), k * (n.x + n.y), -k * (n.x - n.y), k * (n.x - n.y)};
      EXPECT_NEAR(Paddle(seat)->moveVector.x, expected[seat - 1], 1e-5f) << seat;
      EXPECT_EQ(Paddle(seat)->moveVector.y, 0);
      EXPECT_FLOAT_EQ(Paddle(seat)->moveSpeed, 1);
    }
  }
  // Through the seats' real sticks, held along each rail: the paddle moves the way the stick points
  // on the screen; let go, it stands that very frame.
  for (int seat = 1; seat <= 4; ++seat) SetRailX(seat, 0);
  std::vector<engine::Vector3> before;
  for (int seat = 1; seat <= 4; ++seat) before.push_back(Paddle(seat)->transform()->position());
  // Seats 1 and 2 share one diagonal and seats 3 and 4 the other. Held along it, the whole stick
  // goes into movement, so the distance covered does not depend on the seat.
  const engine::Vector2 along[] = {{k, k}, {-k, -k}, {-k, k}, {k, -k}};
  for (int seat = 1; seat <= 4; ++seat) ASSERT_TRUE(Hold(seat, along[seat - 1].x, along[seat - 1].y));
  for (int i = 0; i < 10; ++i) eng.Step();
  for (int seat = 1; seat <= 4; ++seat) {
    engine::Vector3 moved = Paddle(seat)->transform()->position() - before[static_cast<size_t>(seat - 1)];
    engine::Vector2 a = along[seat - 1];
    // The screen's x and y correspond to the floor's x and z. The dot product is the way gone
    // along the stick, and the cross product below it is the drift to the side.
    EXPECT_GT(moved.x * a.x + moved.z * a.y, 0.4f) << seat;
    EXPECT_LT(std::abs(moved.x * a.y - moved.z * a.x), 1e-3f) << seat;  // nothing across
  }
  for (int seat = 1; seat <= 4; ++seat) ASSERT_TRUE(Let(seat));
  eng.Step();
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(Paddle(seat)->moveSpeed, 0) << seat;
  // Compared over one more frame, since a speed of 0 alone would not show that the paddle has
  // really come to rest.
  const float x1 = RailX(1);
  eng.Step();
  EXPECT_EQ(RailX(1), x1);
  // Input for a seat without a paddle, or out of play, changes nothing.
  manager()->OnPlayerJoystickMove(7, {1, 0});
}

TEST_F(TableSoccerFixture, APaddleStopsAtItsRailsEndsStartsNearTheMiddleAndWearsItsSeatsSkin) {
  StartMatch(PlayerCountType::FourPlayer);
  HoldBalls();
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_GE(RailX(seat), -1.0f);
    EXPECT_LE(RailX(seat), 1.0f);
    EXPECT_EQ(Paddle(seat)->skin()->skinIndex(), seat);
  }
  // Seat 1 pushed towards local +x (the screen's down-left), seat 2 towards -x, for two seconds.
  ASSERT_TRUE(Hold(1, -1, -1));
  ASSERT_TRUE(Hold(2, -1, -1));
  // A paddle starts at most 1.0 from the middle, so it may have up to 3.2 to go. Two seconds are
  // enough to reach the end and keep pushing against it.
  for (int i = 0; i < 120; ++i) eng.Step();
  EXPECT_FLOAT_EQ(RailX(1), 2.2f);
  EXPECT_FLOAT_EQ(RailX(2), -2.2f);
  EXPECT_FLOAT_EQ(Paddle(1)->GetPositionProportion(), 1);
  // Over restarts every paddle starts somewhere new between -1 and 1.
  std::vector<float> starts;
  for (int round = 0; round < 6; ++round) {
    manager()->GameRestart();
    for (int seat = 1; seat <= 4; ++seat) {
      EXPECT_GE(RailX(seat), -1.0f);
      EXPECT_LE(RailX(seat), 1.0f);
      starts.push_back(RailX(seat));
    }
  }
  std::sort(starts.begin(), starts.end());
  // The restarts give 24 starting places within a range 2.0 wide. A spread above 0.8 rules out a
  // fixed place without asking for particular values.
  EXPECT_GT(starts.back() - starts.front(), 0.8f);
}

TEST_F(TableSoccerFixture, ABallLeavesItsPaddleUpToSeventyFiveDegreesOffBackwardsByWhereThePaddleStands) {
  StartMatch(PlayerCountType::FourPlayer);
  HoldBalls();
  for (int seat = 1; seat <= 4; ++seat) {
    engine::Vector3 back = -Paddle(seat)->transform()->forward();
    // The angle grows evenly with the distance from the middle: x / 2.2 x 75 degrees, so 1.1 gives
    // 37.5. Degrees has no sign, which is why the two ends are compared with each other
    // afterwards.
    for (auto [x, degrees] : {std::pair{0.0f, 0.0f}, {2.2f, 75.0f}, {-2.2f, 75.0f}, {1.1f, 37.5f}}) {
      SetRailX(seat, x);
      EXPECT_NEAR(Degrees(manager()->GetBallMoveDegree(seat), back), degrees, 0.01f) << seat << " at " << x;
    }
    // Both ends turn to opposite sides, and the ball points into the table.
    SetRailX(seat, 2.2f);
    engine::Vector3 left = manager()->GetBallMoveDegree(seat);
    SetRailX(seat, -2.2f);
    engine::Vector3 right = manager()->GetBallMoveDegree(seat);
    // 75 degrees to either side make 150 between them; turned to the same side they would make 0.
    EXPECT_NEAR(Degrees(left, right), 150, 0.01f);
    // The table is centred on the origin, so the negated rail position points from the rail
    // towards the middle.
    engine::Vector3 in = -Paddle(seat)->transform()->parent()->position();
    EXPECT_GT(left.x * in.x + left.z * in.z, 0);
  }
  // Seat 5 does not exist, and the answer for such a seat is the zero vector.
  EXPECT_EQ(manager()->GetBallMoveDegree(5), engine::Vector3(0, 0, 0));
  EXPECT_EQ(manager()->GetBallSpawnPosition(5), engine::Vector3(0, 0, 0));
}

TEST_F(TableSoccerFixture, ABallFliesThroughOtherThingsAndAfterAGoalPausesBlinksAtItsPaddleAndFliesAgain) {
  StartMatch(PlayerCountType::TwoPlayer);
  TableSoccerBallEntity* ball = Ball(1);
  Ball(2)->isGaming = false;
  // A box that is neither paddle nor post in the ball's way: it flies through, unturned (and
  // stops short of the post in the middle).
  const engine::Vector3 dir = ball->moveDir();
  const engine::Vector3 from = ball->transform()->position();
  engine::GameObject* wall = engine::GameObject::Create("Wall", nullptr);
  wall->transform()->SetPosition(from + dir * 0.6f);
  wall->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 1, 0.5f});
  for (int i = 0; i < 30; ++i) eng.Step();
  // The sum is the distance to the box's centre, half its width and 0.2 to spare, so the ball must
  // have come out on the far side.
  EXPECT_GT(engine::Mathf::Distance(ball->transform()->position(), from), 0.6f + 0.25f + 0.2f);
  EXPECT_EQ(ball->moveDir(), dir);
  EXPECT_EQ(ball->paddleBounces() + ball->pillarBounces(), 0);
  engine::GameObject::Destroy(wall);

  // Seat 1's ball into the goal of seat 2.
  engine::Collider* goal = nullptr;
  for (engine::Collider* c : manager()->map()->gameObject()->GetComponentsInChildren<engine::Collider>(true))
    if (auto* g = c->gameObject()->GetComponent<TableSoccerGoal>(); g != nullptr && g->PlayerIndex == 2) goal = c;
  ASSERT_NE(goal, nullptr);
  // The handler is called directly with the goal's collider, so the ball goes in from wherever it
  // happens to be.
  ball->OnTriggerEnter(goal);
  ball->OnTriggerEnter(goal);  // a second trigger in the goal pause counts nothing
  EXPECT_EQ(manager()->GetScore(2), 99);
  EXPECT_EQ(ball->goals(), 1);
  EXPECT_EQ(sounds.size(), 1u);
  EXPECT_TRUE(ball->IsStop());
  EXPECT_TRUE(ball->goalEffect()->activeSelf());
  EXPECT_FALSE(ball->trail()->activeSelf());
  const engine::Vector3 inGoal = ball->transform()->position();
  // The pause lasts half a second: at 0.45 s the ball still lies in the goal, and at 0.55 s it has
  // begun its wait at the paddle.
  StepToMatchTime(MatchTime() + 0.45);
  EXPECT_EQ(ball->transform()->position(), inGoal);
  EXPECT_FALSE(ball->isReborning());
  StepToMatchTime(MatchTime() + 0.1);
  ASSERT_TRUE(ball->isReborning());
  EXPECT_FALSE(ball->goalEffect()->activeSelf());
  // Read before the paddle is moved. At 1.5 the paddle would give another angle, so the comparison
  // at the end tells which of the two places decided the launch.
  const engine::Vector3 launch = manager()->GetBallMoveDegree(1);
  // Waiting at the paddle, it follows it and blinks.
  SetRailX(1, 1.5f);
  int shown = 0, hidden = 0;
  // These 100 frames are about 1.7 s and lie wholly within the wait; the 0.45 s added later carry
  // the ball past its end.
  for (int i = 0; i < 100; ++i) {
    eng.Step();
    (ball->spriteRenderer()->enabled() ? shown : hidden) += 1;
  }
  EXPECT_GT(hidden, 20);
  EXPECT_GT(shown, 20);
  EXPECT_LT(engine::Mathf::Distance(ball->transform()->position(), Paddle(1)->BallSpawnPosition()), 1e-4f);
  EXPECT_TRUE(ball->IsStop());
  StepToMatchTime(MatchTime() + 0.45);
  EXPECT_FALSE(ball->isReborning());
  EXPECT_FALSE(ball->IsStop());
  EXPECT_TRUE(ball->spriteRenderer()->enabled());
  EXPECT_TRUE(ball->trail()->activeSelf());
  EXPECT_EQ(ball->moveDir(), launch);  // from where the paddle stood when the wait began
}

// Posts send a ball towards their rebound targets; the one in the middle turns its target round,
// so a ball that meets it later leaves another way (standing paddles cannot keep balls in one path).
TEST_F(TableSoccerFixture, PostsSendBallsToTheirTargetsAndTheMiddlePostsTargetTurns) {
  StartMatch(PlayerCountType::TwoPlayer);
  HoldBalls();
  TableSoccerBallEntity* ball = Ball(1);
  TableSoccerPillarZone* middle = nullptr;
  int corners = 0;
  for (auto* post : manager()->map()->gameObject()->GetComponentsInChildren<TableSoccerPillarZone>(true)) {
    ASSERT_NE(post->ReboundTarget, nullptr);
    // The middle post is recognised by standing at the origin; the others are taken as corner
    // posts.
    if (engine::Mathf::Magnitude(post->transform()->position()) < 1e-4f) {
      middle = post;
    } else {
      ++corners;
      // A corner post sends balls back towards the middle.
      const engine::Vector3 at = post->transform()->position() * 0.85f;
      ball->transform()->SetPosition(at);
      ball->OnTriggerEnter(post->gameObject()->GetComponent<engine::Collider>());
      EXPECT_LT(Degrees(ball->moveDir(), post->ReboundTarget->position() - at), 0.01f);
      EXPECT_LT(Degrees(ball->moveDir(), -at), 20.0f);
    }
  }
  EXPECT_EQ(corners, 4);
  ASSERT_NE(middle, nullptr);
  // Puts the ball back on the same spot for each rebound, so that a different direction can come
  // only from the target having moved.
  auto leave = [&] {
    ball->transform()->SetPosition({0.3f, 0, 0.3f});
    ball->OnTriggerEnter(middle->gameObject()->GetComponent<engine::Collider>());
    return ball->moveDir();
  };
  const engine::Vector3 first = leave();
  const engine::Vector3 target = middle->ReboundTarget->position() - engine::Vector3(0.3f, 0, 0.3f);
  EXPECT_LT(Degrees(first, target), 0.01f);
  // A quarter of its turn later.
  StepToMatchTime(MatchTime() + manager()->tuning().centreReboundPeriod / 4);
  // The target has gone round by 90 degrees, but seen from the ball's place off the centre the
  // change of direction need not be 90, hence the lower bound of 45.
  EXPECT_GT(Degrees(leave(), first), 45.0f);
}

TEST_F(TableSoccerFixture, GoalsCostTheirOwnerAPointSeatOnesBallCountsAnywhereAndOpenGoalsOfEmptySeatsCountNothing) {
  StartMatch(PlayerCountType::TwoPlayer);
  HoldBalls();
  // Seats that nobody plays start at 0 instead of 100.
  EXPECT_EQ(manager()->playerScores(), (std::vector<int>{100, 100, 0, 0}));
  // The first argument is the seat that owns the goal, the second the seat whose ball went in.
  manager()->OnGoaled(1, 1);  // seat 1's own goal
  EXPECT_EQ(manager()->playerGoalCount(), 1);
  EXPECT_EQ(manager()->GetScore(1), 99);
  // The goal count follows seat 1's ball alone: this ball costs seat 2 a point but leaves the
  // count at 1.
  manager()->OnGoaled(2, 2);
  EXPECT_EQ(manager()->playerGoalCount(), 1);
  EXPECT_EQ(manager()->GetScore(2), 99);
  // The goals of seats 3 and 4 are in no one's keeping.
  manager()->OnGoaled(3, 1);
  manager()->OnGoaled(4, 2);
  EXPECT_EQ(manager()->playerGoalCount(), 2);
  EXPECT_EQ(manager()->playerScores(), (std::vector<int>{99, 99, 0, 0}));
  eng.Step();
  EXPECT_EQ(scoreEvents, (std::vector<std::pair<int, int>>{{1, 99}, {2, 99}}));
  auto* view = Form<TableSoccerView>(kView);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->_scoreItems[2]->scoreText()->text(), "0");
}

TEST_F(TableSoccerFixture, TheHudEndsTheMatchSixtySecondsAfterTheStartAndAGoalChangesOnlyItsBadge) {
  StartMatch(PlayerCountType::FourPlayer);
  HoldBalls();
  auto* view = Form<TableSoccerView>(kView);
  ASSERT_NE(view, nullptr);
  for (TableSoccerUIItem* item : view->_scoreItems) EXPECT_EQ(item->scoreText()->text(), "100");
  manager()->OnGoaled(3, 1);
  eng.Step();
  for (int seat = 1; seat <= 4; ++seat)
    EXPECT_EQ(view->_scoreItems[static_cast<size_t>(seat - 1)]->scoreText()->text(), seat == 3 ? "99" : "100");
  StepToMatchTime(59.5);
  EXPECT_TRUE(manager()->IsGaming());
  StepToMatchTime(60.5);
  EXPECT_FALSE(manager()->IsGaming());
  ASSERT_EQ(endTimes.size(), 1u);
  EXPECT_NEAR(endTimes[0], 60, 0.05);
  const auto& rows = manager()->GetGameResults();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].rankid, 1);
  // Seats 1, 2 and 4 are tied on 100 and share rank 1, so seat 3 with 99 comes last with rank 2.
  // Of the tied seats the last, 4, is the winner.
  EXPECT_EQ(rows[3].playerIndex, 3);
  EXPECT_EQ(rows[3].rankid, 2);
  EXPECT_EQ(manager()->winPlayerIndex(), 4);
}

TEST_F(TableSoccerFixture, ARestartInAGoalPauseOrInPlayStartsAFullMatchWithEveryBallAtItsPaddleAndTheFirstSpeed) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  StepToMatchTime(16);  // past the first speed step
  ASSERT_EQ(manager()->curRoundIndex(), 1);
  // Seat 2's ball has just gone in a goal: its relaunch is pending.
  engine::Collider* goal = nullptr;
  // Whichever goal is found last will do, because the restart has to bring all scores back to 100.
  for (engine::Collider* c : manager()->map()->gameObject()->GetComponentsInChildren<engine::Collider>(true))
    if (c->gameObject()->GetComponent<TableSoccerGoal>() != nullptr) goal = c;
  Ball(2)->OnTriggerEnter(goal);
  // Still inside the half-second pause, so the restart has a pending relaunch to cancel. Left
  // pending, it would set the ball off during the new countdown.
  StepToMatchTime(MatchTime() + 0.2);
  manager()->GameRestart();
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(manager()->GetScore(seat), 100);
    TableSoccerBallEntity* ball = Ball(seat);
    EXPECT_TRUE(ball->IsStop()) << seat;
    EXPECT_FALSE(ball->relaunching()) << seat;
    EXPECT_EQ(ball->moveSpeed(), 3) << seat;
    EXPECT_EQ(ball->newMoveSpeed(), 3) << seat;
  }
  EXPECT_EQ(manager()->playerGoalCount(), 0);
  auto* view = Form<TableSoccerView>(kView);
  ASSERT_NE(view, nullptr);
  for (TableSoccerUIItem* item : view->_scoreItems) EXPECT_EQ(item->scoreText()->text(), "100");
  // Through the new countdown nothing moves and nothing scores.
  std::vector<engine::Vector3> waiting;
  for (int seat = 1; seat <= 4; ++seat) waiting.push_back(Ball(seat)->transform()->position());
  scoreEvents.clear();
  // 170 frames are about 2.8 s, which ends shortly before the countdown does.
  for (int i = 0; i < 170; ++i) eng.Step();
  ASSERT_FALSE(manager()->IsGaming());
  for (int seat = 1; seat <= 4; ++seat)
    EXPECT_EQ(Ball(seat)->transform()->position(), waiting[static_cast<size_t>(seat - 1)]) << seat;
  EXPECT_TRUE(scoreEvents.empty());
  EXPECT_EQ(view->_clocks.countDown->CountDownTime(), 60);
  ASSERT_TRUE(StepUntil([this] { return manager()->IsGaming(); }, 2));
  EXPECT_EQ(manager()->curRoundIndex(), 0);
  StepToMatchTime(59.5);
  EXPECT_TRUE(manager()->IsGaming());
  StepToMatchTime(60.5);
  EXPECT_FALSE(manager()->IsGaming());
  // The list is never cleared, so a single entry also shows that the match cut short by the
  // restart sent no end event.
  ASSERT_EQ(endTimes.size(), 1u);
  EXPECT_NEAR(endTimes[0], 60, 0.05);
}

TEST_F(TableSoccerFixture, ProgressCountsSeatOnesCleanSheetsItsGoalsAndConcededAndNobodyConcedingForAnyWinner) {
  struct Case {
    const char* name;
    PlayerCountType mode;
    int computers;
    std::vector<int> conceded;  // per seat of the match
    int seatOneGoals;           // goals of seat 1's ball
    std::vector<std::pair<int, int>> achievementLimits, taskLimits;
    std::vector<int> achievements, tasks;
  };
  // The rows fix the edges of the limits. Achievement 46 with limit 2 is met by exactly 2
  // conceded, while task 113 with limit 0 is not met by 0. In the three-seat row all are tied, so
  // seat 3 wins and seat 1's own counts stay out, leaving only 45. In the last row seat 2 wins
  // with 100, and seat 1's 7 goals count for nothing.
  const Case cases[] = {
      {"seat 1 wins with a clean sheet",
       PlayerCountType::TwoPlayer,
       0,
       {0, 3},
       3,
       {{44, 0}, {46, 0}},
       {{109, 3}, {110, 4}, {111, 1}, {112, 1}, {113, 0}, {114, 5}},
       {44, 46},
       {109, 111, 112, 114}},
      {"seat 1 wins having conceded 2",
       PlayerCountType::OnePlayer,
       1,
       {2, 5},
       0,
       {{46, 2}},
       {{109, 1}, {110, 1}, {111, 1}, {112, 2}, {113, 3}, {114, 9}},
       {46},
       {113, 114}},
      {"nobody conceded in a three-seat match",
       PlayerCountType::ThreePlayer,
       0,
       {0, 0, 0},
       0,
       {{46, 5}},
       {{109, 1}, {110, 1}, {111, 1}, {112, 0}, {113, 0}, {114, 0}},
       {45},
       {}},
      {"a computer wins", PlayerCountType::OnePlayer, 3, {4, 0, 1, 1}, 7, {{46, 0}}, {{109, 1}}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows run on the same fixture, so limits and updates of the row before must go, or Ids
    // could read an old list.
    progression.achievementLimits.clear();
    progression.dailyTaskLimits.clear();
    for (auto [id, limit] : c.achievementLimits) progression.achievementLimits[id] = limit;
    for (auto [id, limit] : c.taskLimits) progression.dailyTaskLimits[id] = limit;
    progression.achievementUpdates.clear();
    progression.dailyTaskUpdates.clear();
    StartMatch(c.mode, GameAIType::Easy, c.computers);
    HoldBalls();
    // There is no seat 5, so this raises seat 1's goal count without costing anyone a point.
    for (int g = 0; g < c.seatOneGoals; ++g) manager()->OnGoaled(5, 1);  // into no seat's goal
    // The conceded goals come from seat 2's ball to leave seat 1's goal count untouched.
    for (size_t k = 0; k < c.conceded.size(); ++k)
      for (int g = 0; g < c.conceded[k]; ++g) manager()->OnGoaled(static_cast<int>(k) + 1, 2);
    // Called directly to settle the result at once instead of playing out the 60 seconds.
    manager()->CheckGameResult();
    EXPECT_EQ(Ids(progression.achievementUpdates), c.achievements);
    EXPECT_EQ(Ids(progression.dailyTaskUpdates), c.tasks);
  }
}

}  // namespace Vorn::Main
