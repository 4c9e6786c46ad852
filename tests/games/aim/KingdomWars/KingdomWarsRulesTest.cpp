// The city rules on map 1 (cities 0-3 the capitals of seats 1-4, 4 the centre, 5 between the
// capitals of seats 1 and 3, 11-14 round the centre): growth and points, orders in waves,
// arrivals, the centre's hold, the ranks and the progression reports.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/TextMesh.h"
#include "games/aim/KingdomWars/KingdomWarsCountDown.h"
#include "shell/SoundID.h"
#include "tests/games/aim/KingdomWars/KingdomWarsFixture.h"

namespace Vorn::Main {
namespace {

class KingdomWarsRulesTest : public KingdomWarsFixture {};

bool Reported(const std::vector<IMatchProgression::UpdateList>& updates, int id) {
  for (const auto& list : updates)
    for (const auto& entry : list)
      if (entry.first == id) return true;
  return false;
}

TEST_F(KingdomWarsRulesTest, NeutralCitiesDoNotGrowTheCentreGrowsToTenOwnedCitiesToAHundred) {
  StartMatch(PlayerCountType::TwoPlayer);
  Own(0, 1, 97);
  City(4)->SetSoldierCount(6);
  const int neutral = City(5)->SoldierCount();
  StepSeconds(6);
  EXPECT_EQ(City(5)->SoldierCount(), neutral);  // neutral
  EXPECT_EQ(City(4)->SoldierCount(), 10);       // the neutral centre, stopped at 10
  EXPECT_EQ(City(0)->SoldierCount(), 100);
  EXPECT_GE(manager()->PlayerScore(1), 5);  // a point a second, also at the limit
  EXPECT_LE(manager()->PlayerScore(1), 6);
  Arrive(1, 0);  // a reinforcement passes 100
  EXPECT_EQ(City(0)->SoldierCount(), 101);
}

TEST_F(KingdomWarsRulesTest, TwelveSoldiersLeaveInWavesOfFiveFiveAndTwo) {
  StartMatch(PlayerCountType::TwoPlayer);
  Own(0, 1, 12);
  ASSERT_TRUE(City(0)->AttackCity(City(5)));
  std::vector<size_t> waves;
  for (int frame = 0; frame < 40 && City(0)->isAttack(); ++frame) {
    const size_t before = Soldiers().size();
    eng.Step();
    if (Soldiers().size() > before) waves.push_back(Soldiers().size() - before);
  }
  EXPECT_FALSE(City(0)->isAttack());
  ASSERT_EQ(waves.size(), 3u);
  EXPECT_EQ(waves[0], 5u);
  EXPECT_EQ(waves[1], 5u);
  EXPECT_GE(waves[2], 2u);  // two, plus what grew meanwhile
  EXPECT_EQ(City(0)->SoldierCount(), 0);
}

TEST_F(KingdomWarsRulesTest, OrdersKeepThroughACaptureEndAtAnEmptyCapitalAndReplaceEachOther) {
  StartMatch(PlayerCountType::TwoPlayer);
  // A city of side 2 with an order running is taken by side 1: its new garrison follows the order.
  Own(7, 2, 6);
  ASSERT_TRUE(City(7)->AttackCity(City(11)));
  StepSeconds(0.12);
  ASSERT_EQ(City(7)->SoldierCount(), 1);
  Arrive(1, 7);
  ASSERT_EQ(City(7)->playerIndex, 1);
  ASSERT_TRUE(City(7)->isAttack());
  StepSeconds(0.12);
  bool side1Sent = false;
  for (KingdomWarsSoldierEntity* s : Soldiers()) side1Sent |= s->playerIndex == 1 && s->targetCity() == City(11);
  EXPECT_TRUE(side1Sent);
  // A capital worn down to 0 while its order waits sends nothing, and the order ends.
  Own(0, 1, 3);
  ASSERT_TRUE(City(0)->AttackCity(City(5)));
  City(0)->SetSoldierCount(0);
  const size_t before = Soldiers().size();
  StepSeconds(0.12);
  EXPECT_FALSE(City(0)->isAttack());
  EXPECT_LE(Soldiers().size(), before);
  // A new order replaces the running one.
  Own(0, 1, 30);
  ASSERT_TRUE(City(0)->AttackCity(City(5)));
  ASSERT_TRUE(City(0)->AttackCity(City(7)));
  EXPECT_EQ(City(0)->attackTarget(), City(7));
  // Not a neighbour, not an own city: refused.
  EXPECT_FALSE(City(0)->AttackCity(City(4)));
}

TEST_F(KingdomWarsRulesTest, ArrivalsTakeALastSoldierButNeverACapitalAndSoundFiveSecondsApart) {
  StartMatch(PlayerCountType::TwoPlayer);
  City(5)->SetSoldierCount(1);
  Arrive(1, 5);
  EXPECT_EQ(City(5)->playerIndex, 1);
  EXPECT_EQ(City(5)->SoldierCount(), 1);
  City(1)->SetSoldierCount(1);
  Arrive(1, 1);
  EXPECT_EQ(City(1)->playerIndex, 2);
  EXPECT_EQ(City(1)->SoldierCount(), 0);
  EXPECT_TRUE(City(1)->isBeAttackByPlayer1);
  auto wars = [this] {
    return std::count_if(sounds.begin(), sounds.end(), [](int id) {
      return id == static_cast<int>(SoundID::War1) || id == static_cast<int>(SoundID::War2) ||
             id == static_cast<int>(SoundID::War3);
    });
  };
  EXPECT_EQ(wars(), 1);  // two captures within a second, one sound
  StepSeconds(5.1);
  City(8)->SetSoldierCount(1);
  Arrive(1, 8);
  EXPECT_EQ(wars(), 2);
}

TEST_F(KingdomWarsRulesTest, HoldingTheCentreTwentySecondsWinsAndALossStartsTheHoldAgain) {
  StartMatch(PlayerCountType::TwoPlayer);
  City(4)->SetSoldierCount(1);
  Arrive(1, 4);
  ASSERT_EQ(City(4)->playerIndex, 1);
  StepSeconds(0.5);
  ASSERT_NE(City(4)->countDown(), nullptr);
  EXPECT_EQ(City(4)->countDown()->_txtTime->text, "19");
  StepSeconds(9.5);
  // Side 2 takes it and side 1 takes it back: 20 s from there.
  City(4)->SetSoldierCount(1);
  Arrive(2, 4);
  ASSERT_EQ(City(4)->playerIndex, 2);
  City(4)->SetSoldierCount(1);
  Arrive(1, 4);
  ASSERT_EQ(City(4)->playerIndex, 1);
  StepSeconds(19.5);
  EXPECT_TRUE(winners.empty());
  EXPECT_EQ(City(4)->countDown()->_txtTime->text, "0");
  StepSeconds(0.6);
  ASSERT_EQ(winners.size(), 1u);
  EXPECT_EQ(winners[0], 1);
  const auto& rows = manager()->GetGameResults();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].isWin);
  EXPECT_EQ(rows[0].playerIndex, 1);
}

TEST_F(KingdomWarsRulesTest, TheOthersRankByPointsWithTiesInSideOrder) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 3);
  StopComputers();
  manager()->SetPlayerScore(1, 120);
  manager()->SetPlayerScore(2, 300);
  manager()->SetPlayerScore(3, 40);
  manager()->SetPlayerScore(4, 120);
  manager()->HoldCenterFinish(3);
  const auto& rows = manager()->GetGameResults();
  ASSERT_EQ(rows.size(), 4u);
  const int order[] = {3, 2, 1, 4};
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(rows[static_cast<size_t>(r)].playerIndex, order[r]);
    EXPECT_EQ(rows[static_cast<size_t>(r)].rankid, r + 1);
    EXPECT_EQ(rows[static_cast<size_t>(r)].isWin, r == 0);
  }
  EXPECT_EQ(rows[0].aiType, GameAIType::Easy);
  EXPECT_EQ(rows[2].aiType, GameAIType::NotAI);
}

TEST_F(KingdomWarsRulesTest, ASideOneWinReportsItsAchievementsAndTasks) {
  progression.achievementLimits = {{24, 150}, {25, 50}};
  progression.dailyTaskLimits = {{61, 100}, {62, 120}, {63, 140}};
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 3);
  StopComputers();
  manager()->SetPlayerScore(1, 140);
  // The largest reinforced garrison counts, not the last one.
  Own(0, 1, 59);
  Arrive(1, 0);
  Own(5, 1, 3);
  Arrive(1, 5);
  EXPECT_EQ(manager()->maxPlayerSoldierCount, 60);
  // The centre ringed by the computers.
  Own(11, 2, 5);
  Own(12, 3, 5);
  Own(13, 4, 5);
  Own(14, 2, 5);
  manager()->SetPlayerScore(1, 140);
  manager()->HoldCenterFinish(1);
  for (int id : {24, 25, 26, 56}) EXPECT_TRUE(Reported(progression.achievementUpdates, id)) << id;
  for (int id : {61, 62, 63}) EXPECT_TRUE(Reported(progression.dailyTaskUpdates, id)) << id;
  EXPECT_FALSE(Reported(progression.dailyTaskUpdates, 64));
}

TEST_F(KingdomWarsRulesTest, EnteringACapitalReportsTheCapitalTasks) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 1);
  StopComputers();
  Arrive(1, 1);
  manager()->HoldCenterFinish(1);
  for (int id : {64, 65, 66}) EXPECT_TRUE(Reported(progression.dailyTaskUpdates, id)) << id;
  EXPECT_FALSE(Reported(progression.achievementUpdates, 26));  // the centre's neighbours are neutral
}

TEST_F(KingdomWarsRulesTest, ALossOrATwoPlayerMatchReportsNothing) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 1);
  StopComputers();
  Arrive(1, 1);
  manager()->HoldCenterFinish(2);
  EXPECT_TRUE(progression.achievementUpdates.empty());
  EXPECT_TRUE(progression.dailyTaskUpdates.empty());
}

TEST_F(KingdomWarsRulesTest, ATwoPlayerWinReportsNothing) {
  StartMatch(PlayerCountType::TwoPlayer);
  Arrive(1, 1);
  manager()->HoldCenterFinish(1);
  EXPECT_TRUE(progression.achievementUpdates.empty());
  EXPECT_TRUE(progression.dailyTaskUpdates.empty());
}

}  // namespace
}  // namespace Vorn::Main
