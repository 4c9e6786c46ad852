// The computer driver, the HP bars, the progress reports and the tuning of BumperCars.
#include <string>
#include <vector>

#include "BumperCarsFixture.h"
#include "games/floor/BumperCars/BumperCarsAI.h"
#include "games/floor/BumperCars/BumperCarsHpItem.h"
#include "games/floor/BumperCars/BumperCarsTuning.h"
#include "match/MatchServices.h"

namespace Vorn::Main {

namespace {

using AIState = BumperCarsAI::BumperCarsAIState;
using UpdateList = IMatchProgression::UpdateList;

class BumperCarsPieces : public BumperCarsFixture {
 protected:
  void Place(int seat, engine::Vector3 at) { Car(seat)->transform()->SetPosition(at); }
  engine::Vector3 BarAt(int seat) const { return View()->Item(seat)->rectTransform()->localPosition(); }
};

}  // namespace

TEST_F(BumperCarsPieces, TheNearestLivingOpponentWithinRangeIsTheTarget) {
  StartMatch(PlayerCountType::FourPlayer);
  Place(1, {0, 0, 0});
  Place(2, {0, 0, 2});
  Place(3, {1, 0, 0});
  Place(4, {0, 0, -1});  // as near as seat 3: the one registered first wins
  EXPECT_EQ(manager()->GetNearCar(Car(1), nullptr), Car(3));
  EXPECT_EQ(manager()->GetNearCar(Car(1), Car(3)), Car(4));  // the current target is passed over
  Out(4);
  EXPECT_EQ(manager()->GetNearCar(Car(1), Car(3)), Car(2));  // out cars are never chosen
  Out(2);
  EXPECT_EQ(manager()->GetNearCar(Car(1), Car(3)), Car(3));  // the last opponent stays the target
  Place(3, {100, 0, 0});
  EXPECT_EQ(manager()->GetNearCar(Car(1), nullptr), nullptr);  // 100 units away is out of range
  gaming->ExitGame();

  StartMatch(PlayerCountType::TwoPlayerVsTwoPlayer);
  Place(1, {0, 0, 0});
  Place(3, {0, 0, 0.5f});  // the team mate, nearest of all
  Place(2, {0, 0, 3});
  Place(4, {0, 0, 2});
  EXPECT_EQ(manager()->GetNearCar(Car(1), nullptr), Car(4));
}

TEST_F(BumperCarsPieces, ADriverRamsItsLastOpponentAndRestsWhenNobodyIsInRange) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 1);
  eng.Step();
  BumperCarsAI* driver = Car(2)->ai();
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(driver->state(), AIState::Attack);
  EXPECT_EQ(driver->targetCar(), Car(1));
  driver->ChangeState(AIState::Find);
  eng.Step();
  EXPECT_EQ(driver->targetCar(), Car(1));  // found again although it was the current target
  EXPECT_GT(Car(2)->steering().currentSpeed, 0);

  gaming->ExitGame();

  // Nobody in range at the first look: the driver rests for the rest of the match.
  SetMatch(GameID::BumperCars, PlayerCountType::OnePlayer, GameAIType::Hard, 1);
  gaming->EnterGame();
  eng.Step();
  Place(1, {0, 0, 150});
  const engine::Vector3 heading = Car(2)->steering().heading;  // the car object's, kept from the last match
  ASSERT_TRUE(StepUntil([this] { return manager()->IsGaming(); }));
  StepToMatchTime(MatchTime() + 1);
  driver = Car(2)->ai();
  EXPECT_EQ(driver->targetCar(), nullptr);
  EXPECT_FALSE(driver->isGaming);
  EXPECT_EQ(Car(2)->steering().heading, heading);  // never steered
}

// A driver below its difficulty's threshold flees at each 3-second check, for its difficulty's
// time; the opponent stands far off, so no contact cuts a flight short.
// A driver aims at its target, until a chase of it that never met: from then on it cuts across to
// where that car drives (a faster car looping round the arena is met, not followed for ever).
TEST_F(BumperCarsPieces, AfterAChaseThatNeverMetTheDriverAimsAheadOfThatCar) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 1);
  Place(1, {0, 0, 40});
  BumperCarsAI* driver = Car(2)->ai();
  ASSERT_NE(driver, nullptr);
  eng.Step();
  const engine::Vector3 own = Car(2)->transform()->position();
  Car(1)->steering().heading = {1, 0, 0};
  Car(1)->steering().currentSpeed = 3;
  EXPECT_EQ(driver->AimPoint(own), Car(1)->transform()->position());
  StepToMatchTime(MatchTime() + BumperCarsAI::chaseLimit + 0.1);
  ASSERT_EQ(driver->missed(), Car(1));
  Car(1)->steering().heading = {1, 0, 0};
  Car(1)->steering().currentSpeed = 3;
  const engine::Vector3 at = Car(1)->transform()->position(), from = Car(2)->transform()->position();
  // Far off: the full look-ahead, 1.5 s of the target's 3 a second.
  EXPECT_NEAR(driver->AimPoint(from).x, at.x + 3 * BumperCarsAI::interceptAhead, 1e-3f);
  EXPECT_NEAR(driver->AimPoint(from).z, at.z, 1e-3f);
  // Near: as far ahead as it takes to get there.
  const engine::Vector3 near = at + engine::Vector3(0, 0, -Car(2)->steering().maxSpeed * 0.5f);
  EXPECT_NEAR(driver->AimPoint(near).x, at.x + 3 * 0.5f, 1e-3f);
}

TEST_F(BumperCarsPieces, ADriverLowOnHpFleesForItsDifficultysTime) {
  struct Case {
    GameAIType level;
    int hp;
    int flightFrames;  // 0: no flight
  };
  for (Case c : {Case{GameAIType::Easy, 3, 180}, Case{GameAIType::Medium, 6, 120}, Case{GameAIType::Hard, 9, 60},
                 Case{GameAIType::Easy, 4, 0}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.level)) + " at " + std::to_string(c.hp) + " HP");
    StartMatch(PlayerCountType::OnePlayer, c.level, 1);
    Place(1, {0, 0, 40});
    Car(2)->SetHP(c.hp);
    BumperCarsAI* driver = Car(2)->ai();
    ASSERT_NE(driver, nullptr);
    int firstFlight = -1, flightFrames = 0;
    bool headedAway = false;
    for (int frame = 0; frame < 60 * 7; ++frame) {
      eng.Step();
      bool fleeing = driver->state() == AIState::RunAway;
      if (fleeing && firstFlight < 0) firstFlight = frame;
      if (!fleeing && firstFlight >= 0) break;  // the first flight is over
      flightFrames += fleeing;
      headedAway |= fleeing && Car(2)->steering().heading.z < 0;
    }
    if (c.flightFrames == 0) {
      // No flight at the HP check; the chase of a car out of reach ends in a back-off at its limit.
      EXPECT_NEAR(firstFlight, BumperCarsAI::chaseLimit * 60, 2);
    } else {
      EXPECT_NEAR(firstFlight, 3 * 60, 2);  // the first check
      EXPECT_NEAR(flightFrames, c.flightFrames, 1);
      EXPECT_TRUE(headedAway);
    }
    gaming->ExitGame();
  }
}

TEST_F(BumperCarsPieces, EachBarFollowsItsCarAndShrinksWithItsHp) {
  StartMatch(PlayerCountType::FourPlayer);
  for (int seat = 1; seat <= 4; ++seat) EXPECT_TRUE(View()->Item(seat)->gameObject()->activeSelf()) << seat;
  Car(2)->SetHP(10);
  BumperCarsHpItem* bar = View()->Item(2);
  EXPECT_FLOAT_EQ(bar->hpRect()->sizeDelta().x, bar->startWidth() / 2);
  EXPECT_GT(bar->startWidth(), 0);

  // All four cars on one spot: odd seats' bars below it, even seats' above.
  for (int seat = 1; seat <= 4; ++seat) Place(seat, {0.5f, 0, 1});
  manager()->Update();
  EXPECT_FLOAT_EQ(BarAt(2).y - BarAt(1).y, 2 * BumperCarsView::barOffset);
  EXPECT_FLOAT_EQ(BarAt(3).y, BarAt(1).y);
  EXPECT_FLOAT_EQ(BarAt(4).y, BarAt(2).y);
  EXPECT_FLOAT_EQ(BarAt(1).x, BarAt(2).x);
  const float x = BarAt(1).x;
  Place(1, {2.5f, 0, 1});  // to the right on screen
  manager()->Update();
  EXPECT_GT(BarAt(1).x, x);
}

TEST_F(BumperCarsPieces, CarsRegisteredBeforeTheFormOpenedHaveNoBar) {
  StartMatch(PlayerCountType::TwoPlayer);
  services().CloseUIForm(kViewId);
  Car(2)->SetHP(15);  // no form: nothing to pass on
  manager()->Update();
  services().OpenUIForm(kViewId, manager()->GetGamingData());
  ASSERT_EQ(manager()->view(), View());
  for (int seat = 1; seat <= 4; ++seat) EXPECT_FALSE(View()->Item(seat)->gameObject()->activeSelf()) << seat;
  Car(2)->SetHP(12);
  EXPECT_FALSE(View()->Item(2)->gameObject()->activeSelf());
}

TEST_F(BumperCarsPieces, ProgressCountsForSeatOnesWins) {
  struct Case {
    const char* name;
    PlayerCountType mode;
    int computers;
    std::vector<std::pair<int, std::string>> strikes;  // (struck seat, part) by seat 1
    int seatOneHp;
    std::vector<UpdateList> achievements, dailyTasks;
  };
  const std::vector<Case> cases = {
      {"one seat struck, one kill, full HP",
       PlayerCountType::OnePlayer,
       1,
       {{2, "Body"}},
       20,
       {{{27, 1}, {28, 1}}},
       {{{67, 1}, {68, 1}, {69, 1}, {70, 1}, {71, 1}}}},
      {"two seats struck, no kill, 65 % HP", PlayerCountType::OnePlayer, 2, {{2, "Head"}, {3, "Head"}}, 13, {}, {}},
      {"two humans: no achievements",
       PlayerCountType::TwoPlayer,
       0,
       {{2, "Tail"}},
       20,
       {},
       {{{67, 1}, {68, 1}, {69, 1}}}},
  };
  progression.achievementLimits[27] = 70;
  progression.dailyTaskLimits = {{70, 1}, {71, 1}, {72, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    progression.achievementUpdates.clear();
    progression.dailyTaskUpdates.clear();
    StartMatch(c.mode, GameAIType::Extra, c.computers);
    if (c.computers == 1) Car(2)->SetHP(6);  // the body strike ends it
    Car(1)->SetHP(c.seatOneHp);
    for (const auto& [seat, part] : c.strikes) Strike(1, seat, part);
    for (int seat = 2; seat <= 4 && manager()->IsGaming(); ++seat) {
      if (Car(seat) != nullptr) Out(seat);
    }
    ASSERT_FALSE(manager()->IsGaming());
    EXPECT_EQ(manager()->winPlayerIndex, 1);
    EXPECT_EQ(progression.achievementUpdates, c.achievements);
    EXPECT_EQ(progression.dailyTaskUpdates, c.dailyTasks);
    gaming->ExitGame();
  }

  progression.achievementUpdates.clear();
  progression.dailyTaskUpdates.clear();
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Extra, 1);
  Strike(1, 2, "Body");
  Out(1);  // seat 1 loses: nothing counts
  EXPECT_EQ(manager()->winPlayerIndex, 0);
  EXPECT_TRUE(progression.achievementUpdates.empty());
  EXPECT_TRUE(progression.dailyTaskUpdates.empty());
}

TEST(BumperCarsTuning, ThePackagedFileLoadsAndUnusableTextKeepsTheBuiltInValues) {
  engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
  BumperCarsTuning packaged = BumperCarsTuning::Load();
  EXPECT_EQ(packaged.playerPoint.count(), 4);
  EXPECT_EQ(packaged.aiRunAwayHp, (std::vector<int>{4, 7, 10}));
  EXPECT_LT(packaged.severeWound, packaged.minorWound);

  struct Bad {
    const char* text;
    const char* error;
  };
  for (Bad bad : {Bad{"{", "the tuning is not a JSON object"},
                  Bad{R"({"playerPoint": [{"position": [0, 0, 1]}, {"position": [0, 0, 2]}, {"position": [0, 0, 3]}]})",
                      "/playerPoint: needs at least 4 seats"},
                  Bad{R"({"aiRunAwayHp": [9, 5]})", "/aiRunAwayHp: needs 3 whole numbers"},
                  Bad{R"({"aiRunAwayHp": [9, 5.5, 2]})", "/aiRunAwayHp: needs 3 whole numbers"},
                  Bad{R"({"aiSpeedScale": [1.3, 1]})", "/aiSpeedScale: needs 3"},
                  Bad{R"({"aiSpeedScale": [1.3, 0, 1]})", "/aiSpeedScale"},
                  Bad{R"({"car": {"maxSpeed": "fast"}})", "/car/maxSpeed: needs a finite number"}}) {
    BumperCarsTuning t;
    std::string error;
    EXPECT_FALSE(t.Parse(bad.text, &error)) << bad.text;
    EXPECT_EQ(error.substr(0, std::string(bad.error).size()), bad.error) << bad.text;
    EXPECT_EQ(t.playerPoint.count(), 4) << bad.text;
    EXPECT_EQ(t.aiRunAwayHp.size(), 3u) << bad.text;
  }
}

}  // namespace Vorn::Main
