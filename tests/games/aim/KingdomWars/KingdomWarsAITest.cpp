// The computer sides: when each level first acts, nothing to do for a side of inner cities only,
// the support city and the path search.
#include <gtest/gtest.h>

#include <memory>

#include "tests/games/aim/KingdomWars/KingdomWarsFixture.h"

namespace Vorn::Main {
namespace {

class KingdomWarsAITest : public KingdomWarsFixture {
 protected:
  // Whether any city of `side` has an order.
  bool Ordered(int side) const {
    for (KingdomWarsCityLogic* city : manager()->GetAllCityList())
      if (city->playerIndex == side && city->isAttack()) return true;
    return false;
  }
};

struct FirstAct {
  GameAIType level;
  double quiet;  // no order before this, one right after
};

class KingdomWarsAITimerTest : public KingdomWarsAITest, public ::testing::WithParamInterface<FirstAct> {};

TEST_P(KingdomWarsAITimerTest, EachLevelFirstActsOnItsTimer) {
  StartMatch(PlayerCountType::OnePlayer, GetParam().level, 1);
  const double start = MatchTime() - 1.0 / 60;
  if (GetParam().quiet == 0) {
    EXPECT_TRUE(Ordered(2));  // Extra: in the first frame
    return;
  }
  StepToMatchTime(start + GetParam().quiet - 0.1);
  EXPECT_FALSE(Ordered(2));
  StepToMatchTime(start + GetParam().quiet + 0.1);
  EXPECT_TRUE(Ordered(2));
}

INSTANTIATE_TEST_SUITE_P(Levels, KingdomWarsAITimerTest,
                         ::testing::Values(FirstAct{GameAIType::Easy, 3}, FirstAct{GameAIType::Medium, 2},
                                           FirstAct{GameAIType::Hard, 1}, FirstAct{GameAIType::Extra, 0}));

TEST_F(KingdomWarsAITest, ASideOfInnerCitiesOnlySendsNothing) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 1);
  for (KingdomWarsCityLogic* city : manager()->GetAllCityList()) {
    city->playerIndex = 2;
    city->SetSoldierCount(20);
  }
  StepSeconds(3);
  EXPECT_FALSE(Ordered(2));
}

TEST_F(KingdomWarsAITest, TheSupportCityIsTheLastBorderingAnEnemyOrTheFirstOfStepOne) {
  StartMatch(PlayerCountType::TwoPlayer);
  KingdomWarsCityLogic* current = City(5);
  current->playerIndex = 2;
  std::vector<KingdomWarsCityLogic*> list{current, City(7), City(8), City(9)};
  for (KingdomWarsCityLogic* c : list) {
    c->playerIndex = 2;
    c->SetStepNum(2);
  }
  // 7 borders side 1's capital, 8 only neutral cities and its own, 9 side 1's city 13.
  for (KingdomWarsCityLogic* n : City(8)->nearCity) n->playerIndex = n == City(2) ? 2 : 0;
  City(0)->playerIndex = 1;
  City(13)->playerIndex = 1;
  EXPECT_EQ(KingdomWarsAI::FindSupportCity(list, current), City(9));
  City(8)->SetStepNum(1);
  EXPECT_EQ(KingdomWarsAI::FindSupportCity(list, current), City(8));
}

TEST_F(KingdomWarsAITest, PathsAreCheapestAndTiesGoByCityIndex) {
  StartMatch(PlayerCountType::TwoPlayer);
  // From capital 1 to the centre: 5 costs 0 and 11 1 (then the centre), 7 costs 2.
  auto path = KingdomWarsAI::FindLowestCostPath(City(0), City(4));
  ASSERT_TRUE(path.has_value());
  ASSERT_EQ(path->size(), 3u);
  EXPECT_EQ((*path)[0], City(5));
  EXPECT_EQ((*path)[2], City(4));
  // With every cost 0, the equal paths through 11 and 12 are settled by the lower index.
  for (KingdomWarsCityLogic* c : manager()->GetAllCityList()) c->SetStepNum(0);
  auto tie = KingdomWarsAI::FindLowestCostPath(City(5), City(4));
  ASSERT_TRUE(tie.has_value());
  EXPECT_EQ(tie->front(), City(11));
  EXPECT_EQ(KingdomWarsAI::FindLowestCostPath(City(5), City(5))->size(), 0u);
  // A city cut off from the rest has no path.
  std::vector<KingdomWarsCityLogic*> links = City(4)->nearCity;
  City(4)->nearCity.clear();
  for (KingdomWarsCityLogic* n : links) std::erase(n->nearCity, City(4));
  EXPECT_FALSE(KingdomWarsAI::FindLowestCostPath(City(0), City(4)).has_value());
}

}  // namespace
}  // namespace Vorn::Main
