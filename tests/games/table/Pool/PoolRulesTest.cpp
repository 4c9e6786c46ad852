// The rack, the turns, a person's shot, the referee's table of shot outcomes and the end.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "PoolFixture.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "games/table/Pool/PoolCueBallFoulEventArgs.h"
#include "games/table/Pool/PoolView.h"
#include "games/table/Pool/PoolViewScoreItem.h"
#include "match/GamingComponent.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {
namespace {

using State = PoolPlayerController::PlayerControllerState;

// Checks the rules of a match from the rack to the final ranking. A shot is struck by pointer or
// with ShootNowhere, and balls are dropped with Pot where an exact outcome is wanted rather than
// left to the physics. The first ball the cue ball touches settles the foul during the shot, while
// the turn passes or stays only after the balls have come to rest. Tests therefore read the foul
// flag before UntilShotDone and the turn after it.
class PoolRulesTest : public PoolFixture {};

// The rack slot a ball's local position stands on, -1 for none.
int SlotOf(const PoolTargetBallController* rack, engine::GameObject* ball) {
  // The table lies in the x-z plane, so a slot's y is compared with the ball's local z. The
  // tolerance of 1e-4 absorbs float rounding.
  const engine::Vector3 p = ball->transform()->localPosition();
  for (size_t s = 0; s < rack->Slots().size(); ++s)
    if (std::abs(rack->Slots()[s].x - p.x) < 1e-4f && std::abs(rack->Slots()[s].y - p.z) < 1e-4f)
      return static_cast<int>(s);
  return -1;
}

TEST_F(PoolRulesTest, RacksGiveEverySeatItsShareOfBallsAndTarget) {
  struct Case {
    PlayerCountType mode;
    int seats, each;
  };
  for (const Case& c : {Case{PlayerCountType::TwoPlayer, 2, 8}, Case{PlayerCountType::ThreePlayer, 3, 5},
                        Case{PlayerCountType::FourPlayer, 4, 4}}) {
    SCOPED_TRACE(c.seats);
    Start(c.mode);
    // The share of balls is also the score to reach: 8, 5 or 4, for racks of 16, 15 and 16 balls.
    EXPECT_EQ(manager()->MaxScore(), c.each);
    EXPECT_EQ(static_cast<int>(rack()->Balls().size()), c.seats * c.each);
    for (int seat = 1; seat <= c.seats; ++seat) EXPECT_EQ(static_cast<int>(BallsOf(seat).size()), c.each);
    std::set<int> slots;
    // Two balls on one slot add a single entry, so a doubled slot leaves the set smaller than the
    // number of balls.
    for (engine::GameObject* b : rack()->Balls()) slots.insert(SlotOf(rack(), b));
    EXPECT_EQ(static_cast<int>(slots.size()), c.seats * c.each);  // one ball a slot
    if (c.seats == 3) {
      EXPECT_EQ(*slots.rbegin(), 14);  // the triangle of slots 0 to 14
    } else {
      // Slots 0 to 27 less these twelve leave 16, exactly the number of balls in the two-seat and
      // four-seat racks.
      for (int unused : {10, 14, 15, 16, 19, 20, 21, 22, 23, 25, 26, 27}) EXPECT_EQ(slots.count(unused), 0u);
    }
    manager()->ExitGame();
    eng.StepFrames(2);
  }
}

TEST_F(PoolRulesTest, FourSeatsTakeTurnsOneFourTwoThree) {
  Start(PlayerCountType::FourPlayer);
  std::vector<int> order{Turn()};
  for (int i = 0; i < 4; ++i) {
    // A shot that pots nothing passes the turn, so each round adds one seat. With the starting
    // seat the list holds five, and the last entry must equal the first.
    ShootNowhere();
    ASSERT_TRUE(UntilShotDone());
    order.push_back(Turn());
  }
  // The cycle 1, 4, 2, 3 from the dice's seat: from seat 2 it runs 2, 3, 1, 4, 2.
  const std::vector<int> cycle{1, 4, 2, 3};
  // The start's place in the cycle: seat 2 is at 2, so two turns later (2 + 2) % 4 = 0 gives seat
  // 1.
  const size_t at = static_cast<size_t>(std::find(cycle.begin(), cycle.end(), order[0]) - cycle.begin());
  for (size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(order[i], cycle[(at + i) % 4]) << i << " " << testing::PrintToString(order);
  // One banner for the opening turn and one for each of the four changes.
  EXPECT_EQ(TurnBanners(), 5);
}

TEST_F(PoolRulesTest, TheTurnCheckWaitsForTwoStillChecksAndAPauseKeepsTheWait) {
  Start(PlayerCountType::TwoPlayer);
  const int first = Turn();
  ShootNowhere();
  ASSERT_EQ(turns()->State(), State::WaitingForBallsStop);
  ASSERT_TRUE(StepUntil([&] { return !manager()->IsBallsMoving_Calculate(); }, 15));
  // Taken in match time, which must leave out the three paused seconds for the upper bound of 0.65
  // to hold.
  const double still = MatchTime();
  // The pause falls between the balls' rest and the turn change. Three seconds far outlast two
  // checks, so a wait that ran on through the pause would change the turn here.
  gaming->PauseGame();
  eng.StepSeconds(3);
  EXPECT_EQ(turns()->State(), State::WaitingForBallsStop);
  EXPECT_EQ(Turn(), first);
  gaming->ResumeGame();
  ASSERT_TRUE(StepUntil([&] { return Turn() != first; }, 2));
  // Two checks 0.2 s apart after the balls came to rest, not the first frame at rest.
  const double waited = MatchTime() - still;
  // The first check may come at any moment within 0.2 s of rest and the second 0.2 s later, so the
  // change is due between 0.2 and 0.4 s; the rest up to 0.65 is slack.
  EXPECT_GT(waited, 0.2);
  EXPECT_LT(waited, 0.65);
}

TEST_F(PoolRulesTest, AReleaseFarAwayStrikesFullPowerOneOnTheBallOrATapStrikesNothing) {
  Start(PlayerCountType::TwoPlayer);
  auto* body = cue()->GetComponent<engine::Rigidbody>();
  const float mass = manager()->tuning().ballMass;
  const engine::Vector3 c = cue()->transform()->position();

  // On the ball itself: power 0, no shot; the seat may press again.
  ShootFrom(c);
  EXPECT_FALSE(shooter()->IsShoot);
  EXPECT_EQ(shooter()->State(), PoolShootController::ShootControllerState::Static);
  // A tap (released the frame after its press) computes no power.
  engine::Input::Get().FeedTap(Screen(c + engine::Vector3(0, 0, -2)));
  eng.StepFrames(3);
  EXPECT_FALSE(shooter()->IsShoot);
  EXPECT_EQ(shooter()->State(), PoolShootController::ShootControllerState::Static);

  // Six units away: the full power of the seat, whatever the distance past five.
  ShootFrom(c + engine::Vector3(0, 0, -6));
  EXPECT_TRUE(shooter()->IsShoot);
  // An impulse changes the speed by its size divided by the mass, hence maxPower / ballMass.
  EXPECT_NEAR(glm::length(body->velocity()), manager()->tuning().maxPower / mass, 0.2f);
  // Released on the -z side, the ball leaves towards +z: the strike runs from the release point
  // through the ball.
  EXPECT_GT(body->velocity().z, 0);

  // Pressing again while the balls roll strikes nothing more.
  const engine::Vector3 before = body->velocity();
  ShootFrom(cue()->transform()->position() + engine::Vector3(3, 0, 0));
  // A second strike from the +x side would show as speed along x. Along z the ball may only slow
  // down, as it does when rolling.
  EXPECT_GE(before.z, body->velocity().z);
  EXPECT_NEAR(body->velocity().x, 0, 0.05f);
}

TEST_F(PoolRulesTest, NoShotIsStruckUnderThePauseForm) {
  Start(PlayerCountType::TwoPlayer);
  const engine::Vector3 c = cue()->transform()->position();
  gaming->PauseGame();
  eng.StepFrames(2);
  // The identical call after the resume does strike, so it is the pause alone that holds this one
  // back.
  ShootFrom(c + engine::Vector3(0, 0, -3));
  EXPECT_FALSE(shooter()->IsShoot);
  EXPECT_FALSE(shooter()->IsEnabled());
  gaming->ResumeGame();
  eng.StepFrames(2);
  EXPECT_TRUE(shooter()->IsEnabled());
  ShootFrom(c + engine::Vector3(0, 0, -3));
  EXPECT_TRUE(shooter()->IsShoot);
}

// ---- the referee's table ----

class PoolShotTest : public PoolFixture {
 protected:
  // State of the running case, set again on each pass: the seat that shoots, its rival, and the
  // banner count just before the shot.
  int shooterSeat = 0, other = 0, banners = 0;
  // The ball put in the cue ball's way, or null when the shot should touch nothing.
  engine::GameObject* ahead = nullptr;
};

TEST_F(PoolShotTest, OutcomesOfAShot) {
  struct Case {
    const char* name;
    bool contactOwn, contactOther, potOwn, potOther;
    bool keeps, foul;
  };
  // Potting an own ball keeps the turn even if another seat's ball drops too, but a foul takes it
  // away, as the last case shows. Touching no ball at all is not a foul; it only passes the turn.
  for (const Case& c : {Case{"own first, pots own and other", true, false, true, true, true, false},
                        Case{"pots only others'", false, false, false, true, false, false},
                        Case{"touches nothing", false, false, false, false, false, false},
                        Case{"other first, pots own", false, true, true, false, false, true}}) {
    SCOPED_TRACE(c.name);
    // The list is compared whole further down, so it must hold this shot's pots only.
    pots.clear();
    ahead = nullptr;
    Start(PlayerCountType::TwoPlayer);
    shooterSeat = Turn();
    other = shooterSeat == 1 ? 2 : 1;
    // The lane must be empty so that the first contact is the ball placed below, or none.
    ClearTheMiddle();
    if (c.contactOwn || c.contactOther) {
      ahead = BallsOf(c.contactOwn ? shooterSeat : other).front();
      Place(ahead, 0, -1.5f);
    }
    eng.StepFrames(1);
    banners = TurnBanners();
    ShootAt(cue()->transform()->position() + engine::Vector3(0, 0, 1), 2.5f);
    if (ahead != nullptr) {
      ASSERT_TRUE(StepUntil([&] { return cue()->GetComponent<PoolCueBall>()->HasCheckFirstCollision; }, 3));
    }
    // Read after the first contact and before the turn check, because the flag is down again once
    // the shot is done.
    EXPECT_EQ(manager()->IsFoul, c.foul);
    std::vector<int> expected;
    if (c.potOwn) {
      // Taken from the back of the list while the struck ball came from the front, so the two are
      // different balls.
      Pot(BallsOf(shooterSeat).back());
      expected.push_back(shooterSeat);
    }
    if (c.potOther) {
      Pot(BallsOf(other).back());
      expected.push_back(other);
    }
    ASSERT_TRUE(UntilShotDone());
    EXPECT_EQ(pots, expected);
    EXPECT_EQ(Score(shooterSeat), c.potOwn ? 1 : 0);
    EXPECT_EQ(Score(other), c.potOther ? 1 : 0);
    EXPECT_EQ(Turn(), c.keeps ? shooterSeat : other);
    // A kept turn shows no new banner; a passed one shows exactly one.
    EXPECT_EQ(TurnBanners() - banners, c.keeps ? 0 : 1);
    EXPECT_FALSE(manager()->IsFoul);
    manager()->ExitGame();
    eng.StepFrames(2);
  }
}

TEST_F(PoolRulesTest, RailsAndLaterContactsDoNotDecideTheFoul) {
  Start(PlayerCountType::TwoPlayer);
  const int seat = Turn();
  auto* ball = cue()->GetComponent<PoolCueBall>();
  engine::Collision rail;
  rail.collider =
      manager()->transform()->Find("Table")->Find("Rail0")->gameObject()->GetComponent<engine::BoxCollider>();
  engine::Collision own, theirs;
  own.collider = BallsOf(seat).front()->GetComponent<engine::Collider>();
  theirs.collider = BallsOf(seat == 1 ? 2 : 1).front()->GetComponent<engine::Collider>();
  // Lowering the flag by hand stands for a new shot, so the contacts can be fed in directly
  // without the physics.
  ball->HasCheckFirstCollision = false;
  ball->OnCollisionEnter(rail);  // rail, then own: no foul
  // A rail must leave the flag down, or the next ball would no longer count as the first contact.
  EXPECT_FALSE(ball->HasCheckFirstCollision);
  ball->OnCollisionEnter(own);
  ball->OnCollisionEnter(theirs);  // own, then other: still none
  EXPECT_FALSE(manager()->IsFoul);
  // With the flag down again, the same contact with the rival's ball is the first and fouls. Its
  // silence above came from the order, not from the ball.
  ball->HasCheckFirstCollision = false;
  ball->OnCollisionEnter(theirs);
  EXPECT_TRUE(manager()->IsFoul);
}

TEST_F(PoolRulesTest, APocketedCueBallIsOneFoulAndStaysShrunkUntilTheTurnChanges) {
  int fouls = 0;
  // Counts the events rather than reading a flag, so a cue ball reported again in a later frame
  // would show as 2.
  OnEvent<PoolCueBallFoulEventArgs>([&](const PoolCueBallFoulEventArgs&) { ++fouls; });
  Start(PlayerCountType::TwoPlayer);
  const int seat = Turn();
  ClearTheMiddle();
  Place(BallsOf(seat).front(), 1.5f, -1);  // an own ball potted in the same shot still passes the turn
  ShootNowhere();
  Pot(BallsOf(seat).front());
  Pot(cue());
  eng.StepFrames(6);
  EXPECT_EQ(fouls, 1);
  // The full scale is 0.5, as the check after the turn change shows, so a smaller value means the
  // ball is still shrunk.
  EXPECT_LT(cue()->transform()->localScale().x, 0.5f);
  EXPECT_EQ(Turn(), seat);
  ASSERT_TRUE(UntilShotDone());
  EXPECT_EQ(fouls, 1);
  EXPECT_NE(Turn(), seat);
  // The foul costs the turn, not the point: the own ball potted in the same shot still scores.
  EXPECT_EQ(Score(seat), 1);
  EXPECT_FLOAT_EQ(cue()->transform()->localScale().x, 0.5f);
  // The next seat finds the cue ball back on its spot at x 0, z -3, at full size and with no foul
  // carried over.
  const engine::Vector3 spot = cue()->transform()->position();
  EXPECT_NEAR(spot.x, 0, 1e-4f);
  EXPECT_NEAR(spot.z, -3, 1e-4f);
  EXPECT_FALSE(turns()->m_refereeController->IsFoul());
}

// ---- the end ----

TEST_F(PoolRulesTest, PottingAnotherSeatsLastBallMakesThatSeatWinOnce) {
  Start(PlayerCountType::TwoPlayer);
  const int seat = Turn();
  const int rival = seat == 1 ? 2 : 1;
  std::vector<engine::GameObject*> theirs = BallsOf(rival);
  // Stops before the last ball: 7 of 8 fall and the match must go on. Writing the bound as size()
  // - 1 would wrap on an empty list, since the size is unsigned.
  for (size_t i = 0; i + 1 < theirs.size(); ++i) Pot(theirs[i]);
  EXPECT_EQ(ends, 0);
  Pot(theirs.back());
  EXPECT_EQ(ends, 1);
  const auto& rows = manager()->GetGameResults();
  ASSERT_EQ(rows.size(), 2u);
  // Rows come in rank order, so the rival leads although the other seat held the turn.
  EXPECT_EQ(rows[0].playerIndex, rival);
  EXPECT_TRUE(rows[0].isWin);
  EXPECT_FALSE(rows[1].isWin);
  // A ball that drops after the end scores on the form, and ends nothing more.
  Pot(BallsOf(seat).front());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Score(seat), 1);
  auto* view = Form<PoolView>(static_cast<int>(UIFormId::PoolView));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Item(seat)->Shown(), 1);
  EXPECT_EQ(manager()->GetGameResults().size(), 2u);
}

TEST_F(PoolRulesTest, TiedSeatsRankBySeatAndOnlyTheFirstWins) {
  Start(PlayerCountType::ThreePlayer);
  // Seats 2 and 3 tie at one ball each before seat 1 reaches its five. The tie gives ranks 2 and 3
  // by seat number, not a shared rank.
  Pot(BallsOf(2).front());
  Pot(BallsOf(3).front());
  for (engine::GameObject* b : BallsOf(1)) Pot(b);
  ASSERT_EQ(ends, 1);
  const auto& rows = manager()->GetGameResults();
  ASSERT_EQ(rows.size(), 3u);
  const int expected[][3] = {{1, 1, 5}, {2, 2, 1}, {3, 3, 1}};  // rank, seat, score
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i].rankid, expected[i][0]);
    EXPECT_EQ(rows[i].playerIndex, expected[i][1]);
    EXPECT_EQ(rows[i].playerScore, expected[i][2]);
    EXPECT_EQ(rows[i].isWin, i == 0);
  }
}

}  // namespace
}  // namespace Vorn::Main
