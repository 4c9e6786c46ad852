/*
 * Plays whole BumperCars matches through the fixture and checks how cars are ranked, when a match
 * ends, how the sticks drive a car, and what a restart or an exit clears. The ranking tests
 * advance the match clock, put cars out by setting their HP to 0, then turn the manager's results
 * into Row values and compare them in order. In the expected rows a score is in milliseconds, and
 * a car still alive at the end gets one second more than the match lasted. Results can be read at
 * once, but the winning team arrives as an event one engine step later.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "BumperCarsFixture.h"
#include "engine/physics3d/Rigidbody.h"
#include "games/floor/BumperCars/BumperCarsAI.h"
#include "games/floor/BumperCars/BumperCarsHpItem.h"

namespace Vorn::Main {

namespace {

struct Row {
  int seat, rank;
  bool win;
  int score;
  bool operator==(const Row&) const = default;
};

// googletest finds this by argument-dependent lookup, so it must stay in Row's namespace; a failed
// comparison then prints readable rows instead of raw bytes.
void PrintTo(const Row& r, std::ostream* os) {
  *os << "{seat " << r.seat << ", rank " << r.rank << (r.win ? ", win" : "") << ", " << r.score << "}";
}

// Keeps the order of the results, so comparing the rows also checks their sequence: cars in the
// order they went out, then the survivors. The score type check is non-fatal and the rows are
// returned even if it fails.
std::vector<Row> Rows(const std::vector<GameResultData>& results) {
  std::vector<Row> rows;
  for (const GameResultData& r : results) {
    EXPECT_EQ(r.scoreType, GameScoreType::Time);
    rows.push_back({r.playerIndex, r.rankid, r.isWin, r.playerScore});
  }
  return rows;
}

}  // namespace

// Cars go out at whole match seconds; the rows and the moment the match ends, per mode.
TEST_F(BumperCarsFixture, CarsAreRankedByHowLongTheySurvived) {
  struct Case {
    const char* name;
    PlayerCountType mode;
    GameAIType ai;
    int computers;
    std::vector<int> outOrder;  // one a second from 1 s; the match ends with the last
    std::vector<Row> rows;
    int winTeam;
  };
  // In two against two, seats 1 and 3 are a team: seat 1 goes out first, at 1 s, yet shares rank 1
  // and scores 3000, the time the match ended, while its surviving mate gets 3000 + 1000. With one
  // human, both computers survive with 2000 each, but only the lower seat wins.
  const std::vector<Case> cases = {
      {"two cars", PlayerCountType::TwoPlayer, GameAIType::NotAI, 0, {2}, {{2, 2, false, 1000}, {1, 1, true, 2000}}, 1},
      {"four cars",
       PlayerCountType::FourPlayer,
       GameAIType::NotAI,
       0,
       {3, 1, 4},
       {{3, 4, false, 1000}, {1, 3, false, 2000}, {4, 2, false, 3000}, {2, 1, true, 4000}},
       2},
      {"one human out first against two computers",
       PlayerCountType::OnePlayer,
       GameAIType::Extra,  // no driver: the computer cars stand still
       2,
       {1},
       {{1, 3, false, 1000}, {2, 1, true, 2000}, {3, 2, false, 2000}},
       2},
      {"two against two",
       PlayerCountType::TwoPlayerVsTwoPlayer,
       GameAIType::NotAI,
       0,
       {1, 2, 4},
       {{1, 1, true, 3000}, {2, 2, false, 2000}, {4, 2, false, 3000}, {3, 1, true, 4000}},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartMatch(c.mode, c.ai, c.computers);
    for (size_t k = 0; k < c.outOrder.size(); ++k) {
      EXPECT_TRUE(manager()->IsGaming()) << "before seat " << c.outOrder[k] << " goes out";
      // k = 0 puts the first car out at 1 s, k = 1 the next at 2 s, which gives the scores 1000
      // and 2000.
      StepToMatchTime(1.0 + static_cast<double>(k));
      Out(c.outOrder[k]);
    }
    EXPECT_FALSE(manager()->IsGaming());
    EXPECT_EQ(Rows(manager()->GetGameResults()), c.rows);
    eng.Step();
    EXPECT_EQ(endTeams, std::vector<int>{c.winTeam});
    EXPECT_FALSE(FormOpen(kViewId));  // the bars close with the match
    // The fixture collects end teams across matches, so without this the next case would also see
    // this one's winner.
    endTeams.clear();
    gaming->ExitGame();
  }
}

TEST_F(BumperCarsFixture, ASecondHumanAliveKeepsTheMatchGoingAfterTheFirstIsOut) {
  StartMatch(PlayerCountType::TwoPlayer, GameAIType::Extra, 2);
  // Registered one after the other in seat order: the humans first.
  std::vector<int> order;
  for (const auto& [seat, car] : manager()->players()) order.push_back(seat);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  StepToMatchTime(1.0);
  Out(1);
  EXPECT_TRUE(manager()->IsGaming());
  StepToMatchTime(2.0);
  Out(3);
  EXPECT_TRUE(manager()->IsGaming());
  // Seats 3 and 2 both go out at 2 s and score 2000; the later one still gets the better rank, 2
  // against 3.
  Out(2);  // no human left
  EXPECT_FALSE(manager()->IsGaming());
  EXPECT_EQ(Rows(manager()->GetGameResults()),
            (std::vector<Row>{{1, 4, false, 1000}, {3, 3, false, 2000}, {2, 2, false, 2000}, {4, 1, true, 3000}}));
}

TEST_F(BumperCarsFixture, TwoCarsOutInOneFrameEndTheMatchOnceAndTheSecondKeepsItsSurvivorRow) {
  StartMatch(PlayerCountType::TwoPlayer);
  StepToMatchTime(2.0);
  Out(2);
  // The match is already over here: the car still explodes and joins the remove list, but its
  // winning row of 2000 + 1000 stays as it was.
  Out(1);
  EXPECT_EQ(Rows(manager()->GetGameResults()), (std::vector<Row>{{2, 2, false, 2000}, {1, 1, true, 3000}}));
  EXPECT_TRUE(Car(1)->isDeath());
  EXPECT_EQ(manager()->removeList(), (std::vector<int>{2, 1}));
  eng.Step();
  EXPECT_EQ(endTeams, std::vector<int>{1});
  EXPECT_EQ(Count(33), 2);  // both exploded
}

TEST_F(BumperCarsFixture, TheSticksSteerOnlyWhilePlayingAndAReleaseStopsTheSpeedButNotTheCar) {
  // Enters the game without the fixture's StartMatch, which would run the countdown before
  // returning and leave no time to steer during it.
  SetMatch(GameID::BumperCars, PlayerCountType::TwoPlayer);
  gaming->EnterGame();
  eng.Step();
  const engine::Vector3 start = Car(1)->transform()->position();
  Steer(1, {1, 0});  // during the countdown
  Steer(7, {1, 0});  // no such seat
  EXPECT_EQ(Car(1)->rig()->velocity(), engine::Vector3(0, 0, 0));
  ASSERT_TRUE(StepUntil([this] { return manager()->IsGaming(); }));
  eng.Step();

  // Sticks this close to zero count as no input: the heading stays zero and the speed keeps its
  // starting value of 3.
  for (engine::Vector2 tiny : {engine::Vector2(0, 0), engine::Vector2(1e-5f, 0), engine::Vector2(0, -7e-6f)}) {
    Steer(1, tiny);
    EXPECT_EQ(Car(1)->steering().heading, engine::Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(Car(1)->steering().currentSpeed, 3);
  }
  // A long stick counts as its direction: one step takes 5 % of the heading, at the top speed.
  const float top = Car(1)->steering().maxSpeed;
  Steer(1, {0, 40});
  EXPECT_NEAR(Car(1)->steering().heading.z, 0.05f, 1e-5f);
  // Acceleration is 5 a second and a step is 1/60 s, so one steer adds about 0.083 to the starting
  // 3, capped at the top speed.
  EXPECT_FLOAT_EQ(Car(1)->steering().currentSpeed, std::min(3 + 5.0f / 60, top));
  for (int i = 0; i < 60; ++i) {
    Steer(1, {0, 1});
    eng.Step();
  }
  EXPECT_GT(Car(1)->transform()->position().z, start.z + 1);
  EXPECT_FLOAT_EQ(Car(1)->steering().currentSpeed, top);
  manager()->OnPlayerJoystickUp(1);
  EXPECT_EQ(Car(1)->steering().currentSpeed, 0);
  // The release clears only the steering speed; the rigidbody keeps its velocity, which drag then
  // wears down.
  float coasting = Car(1)->rig()->velocity().z;
  EXPECT_GT(coasting, 0);
  StepToMatchTime(MatchTime() + 3);
  EXPECT_LT(Car(1)->rig()->velocity().z, coasting / 10);  // drag brings it to a stop
  Steer(1, {0, 1});                                       // from a standstill the speed builds up again
  // The build-up starts from 0, not from the 3 a car has at the start of a match.
  EXPECT_NEAR(Car(1)->steering().currentSpeed, 5.0f / 60, 1e-5f);
}

TEST_F(BumperCarsFixture, ARestartFromThePauseFormGivesEveryCarAFullBarAgain) {
  StartMatch(PlayerCountType::FourPlayer);
  Strike(1, 2, "Body");
  Strike(1, 3, "Body");
  Out(4);
  BumperCarsHpItem* bar2 = View()->Item(2);
  EXPECT_LT(bar2->hpRect()->sizeDelta().x, bar2->startWidth());
  EXPECT_FALSE(View()->Item(4)->gameObject()->activeSelf());

  // The checks below follow without an engine step, so bars, HP and counters must be reset by the
  // time this call returns.
  gaming->GameRestart();
  ASSERT_TRUE(FormOpen(kViewId));
  for (int seat = 1; seat <= 4; ++seat) {
    BumperCarsHpItem* bar = View()->Item(seat);
    EXPECT_TRUE(bar->gameObject()->activeSelf()) << seat;
    EXPECT_FLOAT_EQ(bar->hpRect()->sizeDelta().x, bar->startWidth()) << seat;
    EXPECT_EQ(Car(seat)->HP(), 20) << seat;
    EXPECT_FALSE(Car(seat)->isDeath()) << seat;
  }
  EXPECT_TRUE(manager()->removeList().empty());
  EXPECT_EQ(manager()->collisonIndex, 0);
  ASSERT_TRUE(StepUntil([this] { return manager()->IsGaming(); }));
  StepToMatchTime(1.0);
  Out(2);
  Out(3);
  Out(4);
  // Exactly four rows: seat 4 went out before the restart too, and that earlier exit must not
  // leave a fifth.
  EXPECT_EQ(Rows(manager()->GetGameResults()).size(), 4u);
}

TEST_F(BumperCarsFixture, ExitHidesTheCarsAndClosesTheBars) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 3);
  std::vector<int> ids;
  // The ids are taken while the cars are still registered, because after the exit the entities are
  // looked up by id.
  for (const auto& [seat, car] : manager()->players()) ids.push_back(car->Id());
  ASSERT_EQ(ids.size(), 4u);
  gaming->ExitGame();
  EXPECT_FALSE(FormOpen(kViewId));
  for (int id : ids) EXPECT_FALSE(entities->HasEntity(id));
  // No delayed call may outlive the match.
  EXPECT_EQ(eng.pendingInvokeCount(), 0);
}

}  // namespace Vorn::Main
