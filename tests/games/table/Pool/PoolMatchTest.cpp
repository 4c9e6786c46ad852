// The progression counts, a match entered with one seat, the tuning's checks and every mode played
// to its end with people's shots by pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "PoolFixture.h"
#include "match/kit/TuningReader.h"

namespace Vorn::Main {
namespace {

// Plays pool matches through the fixture and checks what they leave behind: progression updates,
// best-shot figures, seats and the number of ends. A test sets its limits, calls Start, drives
// shots with ShootNowhere, Pot or ShootAt, and reads the recorded updates once ends has moved.
// Counted reduces those recorded lists to a yes or no for one id. The tuning tests need no match
// and call the parser or the loader directly.
class PoolMatchTest : public PoolFixture {
 protected:
  bool Counted(const std::vector<IMatchProgression::UpdateList>& updates, int id) const {
    // An id listed with a count of zero is treated as not counted. The search runs over the whole
    // record, so an early update is found as well as the last one.
    for (const auto& list : updates)
      for (const auto& [key, count] : list)
        if (key == id && count > 0) return true;
    return false;
  }
};

TEST_F(PoolMatchTest, WinningInTheFirstTurnWithoutACueBallFoulCountsFortySevenAndFortyNine) {
  // With the limit at 1, the eight balls of the ending shot would easily reach it, so the last
  // check can hold only because that shot stays out of the best shot.
  progression.achievementLimits[PoolManager::kAchievementOneShot] = 1;
  Start(PlayerCountType::OnePlayer, GameAIType::Hard, 1);
  ASSERT_EQ(Turn(), 1);
  ShootNowhere();
  for (engine::GameObject* b : BallsOf(1)) Pot(b);  // the ending shot pots all eight
  ASSERT_EQ(ends, 1);
  EXPECT_EQ(manager()->WinPlayerIndex(), 1);
  EXPECT_TRUE(Counted(progression.achievementUpdates, PoolManager::kAchievementNoFoul));
  EXPECT_TRUE(Counted(progression.achievementUpdates, PoolManager::kAchievementOneTurn));
  // The ending shot's run is not folded into the best shot.
  EXPECT_EQ(manager()->MaxOneShootScore(), 0);
  EXPECT_FALSE(Counted(progression.achievementUpdates, PoolManager::kAchievementOneShot));
}

TEST_F(PoolMatchTest, TheBestShotAndTheBestRunCountAgainstTheirLimits) {
  // The limits lie on both sides of the expected figures. A best shot of 2 meets the limits of 2
  // but not the 3 of id 116; a run of 1 meets the 1 of id 118 but not the 2 of id 119.
  progression.achievementLimits[PoolManager::kAchievementOneShot] = 2;
  progression.dailyTaskLimits[115] = 2;
  progression.dailyTaskLimits[116] = 3;
  progression.dailyTaskLimits[118] = 1;
  progression.dailyTaskLimits[119] = 2;
  Start(PlayerCountType::OnePlayer, GameAIType::Easy, 1);
  // Copied before the first pot, so own[0] and own[1] remain the two balls already down and the
  // later loop from index 2 pots the other six once each.
  std::vector<engine::GameObject*> own = BallsOf(1);
  ShootNowhere();  // two own balls: the turn is kept, a best shot of 2
  Pot(own[0]);
  Pot(own[1]);
  ASSERT_TRUE(UntilShotDone());
  ASSERT_EQ(Turn(), 1);
  ShootNowhere();  // nothing: the run of one extra shot ends
  ASSERT_TRUE(UntilShotDone());
  ASSERT_EQ(Turn(), 2);
  // Seat 2 has the turn, yet seat 1's last ball ends the match: a ball counts for its owner,
  // whoever shoots.
  for (size_t i = 2; i < own.size(); ++i) Pot(own[i]);
  ASSERT_EQ(ends, 1);
  EXPECT_EQ(manager()->MaxOneShootScore(), 2);
  EXPECT_EQ(manager()->MaxPleuelzahl(), 1);
  EXPECT_TRUE(Counted(progression.achievementUpdates, PoolManager::kAchievementOneShot));
  EXPECT_TRUE(Counted(progression.dailyTaskUpdates, 115));
  EXPECT_FALSE(Counted(progression.dailyTaskUpdates, 116));
  EXPECT_TRUE(Counted(progression.dailyTaskUpdates, 118));
  EXPECT_FALSE(Counted(progression.dailyTaskUpdates, 119));
}

TEST_F(PoolMatchTest, AOneSeatMatchIsPlayedWithAComputerSeatAndUnknownOwnersAreIgnored) {
  Start(PlayerCountType::OnePlayer, GameAIType::Medium, 0);
  EXPECT_EQ(manager()->PlayerCount(), 2);
  // Asserted first because at(2) would throw if the seat were missing.
  ASSERT_EQ(manager()->Players().count(2), 1u);
  EXPECT_EQ(manager()->Players().at(2).AIType, GameAIType::Medium);
  EXPECT_EQ(static_cast<int>(BallsOf(2).size()), 8);
  // A lookup that inserts, such as operator[] on a std::map, would leave a third seat behind; the
  // count of 0 rules that out.
  manager()->AddScore(3);  // no such seat
  EXPECT_EQ(manager()->Players().count(3), 0u);
  EXPECT_EQ(ends, 0);
}

TEST(PoolTuningTest, UnusableTablesAreRefusedWhole) {
  const std::string pocket = R"({"position": [1, 0.25, 1]})";
  std::string five = "[";
  // The comma goes before each entry but the first, giving five well-formed positions. The shipped
  // table has six, so it is the length of the list that is refused.
  for (int i = 0; i < 5; ++i) five += (i ? "," : "") + pocket;
  five += "]";
  for (const std::string& text : {std::string(R"({"ballMass": -1})"), std::string(R"({"ballDrag": 1e999})"),
                                  std::string(R"({"maxPower": "strong"})"), R"({"pockets": )" + five + "}",
                                  R"({"aimPoints": )" + five + "}", std::string(R"({"ballBounciness": 2})")}) {
    SCOPED_TRACE(text);
    PoolTuning tuning;
    // The 7 marks the caller's values, so a parser that reset or partly filled its output before
    // failing would be caught.
    tuning.maxPower = 7;
    std::string error;
    EXPECT_FALSE(TuningReader::Parse(text, tuning, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FLOAT_EQ(tuning.maxPower, 7);  // untouched: the built-in table is used
  }
  PoolTuning tuning;
  // The error pointer may be left out, and a text with a single key is accepted.
  EXPECT_TRUE(TuningReader::Parse(R"({"maxPower": 2.5})", tuning));
  EXPECT_FLOAT_EQ(tuning.maxPower, 2.5f);
}

TEST(PoolTuningTest, TheShippedFileIsUsable) {
  engine::AssetRegistry::Get().SetDataRoot(VORN_SOURCE_DATA_DIR);
  const PoolTuning tuning = PoolTuning::Load();
  EXPECT_EQ(tuning.pockets.size(), 6u);
  EXPECT_EQ(tuning.aimPoints.size(), 6u);
}

// Every mode to its end, people shooting by pointer with the hard computer's aim at full power.
TEST_F(PoolMatchTest, EveryModePlaysToItsEndWithPeoplesShotsByPointer) {
  struct Case {
    PlayerCountType mode;
    int computers;
  };
  for (const Case& c :
       {Case{PlayerCountType::OnePlayer, 1}, Case{PlayerCountType::OnePlayer, 3}, Case{PlayerCountType::TwoPlayer, 0},
        Case{PlayerCountType::TwoPlayer, 2}, Case{PlayerCountType::ThreePlayer, 0},
        Case{PlayerCountType::ThreePlayer, 1}, Case{PlayerCountType::FourPlayer, 0}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " + " + std::to_string(c.computers));
    ends = 0;
    Start(c.mode, GameAIType::Medium, c.computers);
    // The bound of 400 shots makes an endless match fail at the check of ends instead of hanging
    // the run.
    for (int shot = 0; shot < 400 && ends == 0; ++shot) {
      ASSERT_TRUE(StepUntil(
          [&] {
            // Computer turns pass inside this wait. It ends when the match is over, or when a
            // person may shoot: no shot under way, the turn in its shooting state and the balls at
            // rest.
            return ends > 0 || (!manager()->ComputerTurn() && !shooter()->IsShoot &&
                                turns()->State() == PoolPlayerController::PlayerControllerState::Shooting &&
                                !manager()->IsBallsMoving_Calculate());
          },
          300));
      if (ends > 0) break;
      eng.StepFrames(3);
      ShootAt(rack()->GetAIHitPoint(Turn(), GameAIType::Hard), 4);
    }
    // Fails both for a match that ran out of shots (0) and for one that reported its end twice
    // (2).
    EXPECT_EQ(ends, 1);
    manager()->ExitGame();
    eng.StepFrames(2);
  }
}

}  // namespace
}  // namespace Vorn::Main
