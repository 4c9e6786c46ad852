// The car: its speeds, the finish line's direction rule, the Medium driver's line, the contact
// counts and the clocks.
#include <gtest/gtest.h>

#include <set>

#include "RacingFixture.h"
#include "engine/math/Mathf.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "games/floor/Racing/RacingAI.h"

namespace Vorn::Main {
namespace {

// Runs matches on the racing fixture and reads each car's state back by seat. The lap and contact
// tests skip the driving: they place a car and call its trigger or collision handlers directly, so
// a lap costs no frames and match time moves only when a test steps it. The speed test and the
// computer race let the engine move the cars instead. A test that needs its own tuning registers
// it before starting the match, since the race is built from the registered tracks.
class RacingCar : public RacingFixture {
 protected:
  // A contact of car `seat` with `other`.
  void Contact(int seat, engine::Collider* other) {
    engine::Collision collision;
    collision.collider = other;
    collision.rigidbody = other->attachedRigidbody();
    engine::ContactPoint contact;
    // The handler gets one contact point, one unit along world z from the car's centre, whichever
    // way the car faces.
    contact.point = Car(seat)->transform()->position() + engine::Vector3(0, 0, 1);
    collision.contacts.push_back(contact);
    Car(seat)->OnCollisionEnter(collision);
  }
  // Null when the current track has no collider of that name; Contact dereferences its argument,
  // so a test asserts the result first.
  engine::Collider* AWall() const {
    for (engine::Collider* c : manager()->currentTrack()->gameObject()->GetComponentsInChildren<engine::Collider>(true))
      if (c->gameObject()->name() == RacingTrackMap::wallName) return c;
    return nullptr;
  }
};

// Seat 1 is steered anew before each step, while the computer's peak is sampled after it, so a
// single frame above the limit would show.
TEST_F(RacingCar, AnEasyComputerNeverPassesFiveAndAHeldStickReachesThirtyInTenSeconds) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 1);
  float fastest = 0;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    Steer(1, {0, 1});
    eng.Step();
    fastest = std::max(fastest, engine::Mathf::Magnitude(Car(2)->body()->velocity()));
    // Frame 570 is half a second short of ten seconds at 60 frames a second, which proves that 30
    // is reached gradually and not at once.
    if (frame == 60 * 10 - 30) {
      EXPECT_LT(Car(1)->currentSpeed(), 30) << "still gathering speed before 10 s";
    }
  }
  EXPECT_LE(fastest, 5.0f + 1e-3f);
  EXPECT_GT(fastest, 4.5f);  // its pace: 5 times a share of at least 0.94
  EXPECT_FLOAT_EQ(Car(1)->currentSpeed(), 30);
  EXPECT_LE(Car(2)->moveMaxSpeed(), 5);
}

// An entry from behind scores only if the last exit was on the far side. The exit at -3 clears the
// direction flag, so the next entry at -3 gives nothing; the exit at 3 sets it again and the entry
// after that makes the score 1.
TEST_F(RacingCar, ReversingThroughTheLineAndDrivingOnGainsNoLap) {
  StartMatch(PlayerCountType::OnePlayer);
  // The start: behind the line, in and out on its far side, no lap.
  Enter(1, -3);
  Leave(1, 3);
  EXPECT_EQ(Car(1)->Score(), 0);
  EXPECT_TRUE(Car(1)->isRunRightDirection());
  // Backwards through it and forward again.
  Enter(1, 3);
  Leave(1, -3);
  EXPECT_FALSE(Car(1)->isRunRightDirection());
  Enter(1, -3);
  EXPECT_EQ(Car(1)->Score(), 0);
  Leave(1, 3);
  Enter(1, -3);
  EXPECT_EQ(Car(1)->Score(), 1) << "a whole lap after that counts";
}

TEST_F(RacingCar, AMediumCarAheadOfSeatOneTakesTheEasyLineOtherwiseTheMainOne) {
  // Five laps keep the race open, as neither car gets past two here.
  UseOneTrack(5);
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Medium, 1);
  EXPECT_EQ(Car(2)->line(), AIThroughPointsType::Easy);
  Lap(2);
  EXPECT_EQ(Car(2)->line(), AIThroughPointsType::Easy) << "one lap ahead of seat 1";
  // Seat 1 goes from 0 to 2 laps and seat 2 then from 1 to 2. That tie gives the Hard line,
  // although the start, also level at 0, gave Easy.
  Lap(1);
  Lap(1);
  Lap(2);
  EXPECT_EQ(Car(2)->line(), AIThroughPointsType::Hard) << "seat 1 has as many laps";
  EXPECT_EQ(Car(2)->aiThroughPointIndex(), 0);
}

TEST_F(RacingCar, WallContactsCountDuringTheRunOnly) {
  // With one lap to run, a single crossing finishes a car.
  UseOneTrack(1);
  StartMatch(PlayerCountType::TwoPlayer);
  ASSERT_NE(AWall(), nullptr);
  Contact(1, AWall());
  EXPECT_EQ(Car(1)->collisionMap, 1);
  Contact(1, Car(2)->transform()->gameObject()->GetComponent<engine::Collider>());
  EXPECT_EQ(Car(1)->collisionPlayer, 1);
  FinishRun(2);
  Contact(2, AWall());
  EXPECT_EQ(Car(2)->collisionMap, 0) << "after its finish";
  // The step puts seat 1's finish a second after seat 2's, so seat 2 is clearly the winner; both
  // being done ends the race without the ten-second wait.
  StepToMatchTime(1);
  FinishRun(1);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(manager()->winPlayerIndex(), 2);
  EXPECT_EQ(Achievement(51), 1) << "the winner touched no wall";

  // Achievement adds up all recorded updates, so the first race's count has to go before the
  // second is judged.
  progression.achievementUpdates.clear();
  Restart();
  Contact(1, AWall());
  FinishRun(1);
  FinishRun(2);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(manager()->winPlayerIndex(), 1);
  EXPECT_EQ(Achievement(51), 0) << "the winner's first wall contact";
}

TEST_F(RacingCar, EachCarHasARunningClockInItsSeatsColour) {
  StartMatch(PlayerCountType::TwoPlayer);
  ASSERT_NE(View(), nullptr);
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(View()->IsClockShown(seat), seat <= 2) << seat;
  StepToMatchTime(2.5);
  EXPECT_EQ(View()->ClockTextOf(1).substr(0, 3), "02:");
  // The text is seconds within the minute, then hundredths: 83450 ms is 83.45 s, and dropping the
  // full minute leaves 23:45.
  EXPECT_EQ(RacingView::ClockText(83450), "23:45");
  EXPECT_EQ(RacingView::ClockText(61500), "01:50");
  EXPECT_EQ(RacingView::ClockText(0), "00:00");
}

TEST_F(RacingCar, EveryTrackIsCheckedAndNoneLeftSendsThePlayerBack) {
  RacingTuning tuning = RacingTuning::Load();
  ASSERT_GE(tuning.tracks.size(), 2u);
  // Each track is broken in a different way, one without start places and one without an easy
  // line. The list must come back empty, so no track in the tuning may be left intact.
  tuning.tracks[0].starts = SeatLayout{0, {}};
  tuning.tracks[1].easyLine.clear();
  std::vector<std::string> warnings;
  EXPECT_TRUE(RacingTrack::Usable(tuning.tracks, warnings).empty());
  EXPECT_EQ(warnings.size(), 2u);
  RacingTemplates::Register(tuning);
  // StartMatch would assert that the race begins, which must not happen here.
  EnterMatch(GameID::Racing, PlayerCountType::OnePlayer, GameAIType::Hard, 1);
  StepUntil([this] { return !toasts.empty(); }, 2);
  ASSERT_EQ(toasts.size(), 1u);
  // Holds both when there is no manager left and when one exists without a running race.
  EXPECT_EQ(Manager() != nullptr && Manager()->IsGaming(), false);
  EXPECT_FALSE(FormOpen(kViewId));
}

TEST_F(RacingCar, AComputerRaceFinishesItsLapsOnEveryTrack) {
  // Four Hard cars on the main line (the person's car given a driver), race after race until
  // every track has been drawn: the race ends within about a minute of driving.
  std::set<int> tracks;
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  // The track is drawn anew for each race, so eight races are the limit for seeing them all.
  for (int race = 0; race < 8 && tracks.size() < manager()->trackMaps().size(); ++race) {
    if (race > 0) Restart();
    // Repeated after each restart, once the new race is running, so that seat 1 never waits for
    // input.
    RacingAI::StandIn(1, GameAIType::Hard);
    const double start = MatchTime();
    // The 120 only bounds the wait; the stricter limit of 75 is checked below.
    ASSERT_TRUE(StepUntil([this] { return Ended(); }, 120));
    SCOPED_TRACE(manager()->trackMaps()[static_cast<size_t>(manager()->currentTrack()->id)].name);
    // The winner completed the laps; the rest were in its last lap when the countdown ran out.
    EXPECT_EQ(manager()->GetPlayer(manager()->winPlayerIndex())->Score(), manager()->RunLaps());
    for (const auto& [seat, car] : manager()->players()) EXPECT_GE(car->Score(), manager()->RunLaps() - 1) << seat;
    EXPECT_LT(MatchTime() - start, 75);
    tracks.insert(manager()->currentTrack()->id);
  }
  EXPECT_EQ(tracks.size(), manager()->trackMaps().size());
}

}  // namespace
}  // namespace Vorn::Main
