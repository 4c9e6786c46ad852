// The HUD's drags at city points: an order by dragging, a drag that ends where it began, a target
// kept while the finger moves on to a city that may not be attacked, computer cities, badges.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "match/CommonScoreItem.h"
#include "tests/games/aim/KingdomWars/KingdomWarsFixture.h"

namespace Vorn::Main {
namespace {

class KingdomWarsViewTest : public KingdomWarsFixture {};

TEST_F(KingdomWarsViewTest, DraggingFromACityToANeighbourOrdersIt) {
  StartMatch(PlayerCountType::TwoPlayer);
  KingdomWarsView* view = View();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(KingdomWarsView::CityAt(ScreenOf(0)), City(0));
  view->PointerDown(0, ScreenOf(0));
  EXPECT_TRUE(City(0)->isLineShown());
  view->PointerDrag(0, ScreenOf(5));
  EXPECT_TRUE(City(5)->isOutlined());
  view->PointerUp(0, ScreenOf(5));
  EXPECT_TRUE(City(0)->isAttack());
  EXPECT_EQ(City(0)->attackTarget(), City(5));
  EXPECT_FALSE(City(0)->isLineShown());
  EXPECT_FALSE(City(5)->isOutlined());
  EXPECT_TRUE(view->drags().empty());
}

TEST_F(KingdomWarsViewTest, ADragBackToItsCityOrNotAllowedTargetOrdersNothing) {
  StartMatch(PlayerCountType::TwoPlayer);
  KingdomWarsView* view = View();
  view->PointerDown(0, ScreenOf(0));
  view->PointerDrag(0, ScreenOf(5));
  view->PointerUp(0, ScreenOf(0));
  EXPECT_FALSE(City(0)->isAttack());
  // From a valid target on to the centre, which is no neighbour: the first outline stays.
  view->PointerDown(0, ScreenOf(0));
  view->PointerDrag(0, ScreenOf(5));
  view->PointerDrag(0, ScreenOf(4));
  EXPECT_TRUE(City(5)->isOutlined());
  EXPECT_FALSE(City(4)->isOutlined());
  view->PointerUp(0, ScreenOf(4));
  EXPECT_FALSE(City(0)->isAttack());
  EXPECT_FALSE(City(5)->isOutlined());
}

TEST_F(KingdomWarsViewTest, ComputerAndNeutralCitiesCannotBeDraggedAnyPersonsCanBe) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 1);
  KingdomWarsView* view = View();
  view->PointerDown(0, ScreenOf(1));
  view->PointerDown(1, ScreenOf(5));
  EXPECT_TRUE(view->drags().empty());
  view->PointerDown(2, ScreenOf(0));
  EXPECT_EQ(view->drags().size(), 1u);
}

TEST_F(KingdomWarsViewTest, BadgesShowTheSidesPoints) {
  StartMatch(PlayerCountType::TwoPlayer);
  StepSeconds(3.2);
  const auto& items = View()->scoreItems();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0]->scoreText()->text(), std::to_string(manager()->PlayerScore(1)));
  EXPECT_GE(manager()->PlayerScore(1), 3);
  EXPECT_TRUE(items[1]->gameObject()->activeSelf());
  EXPECT_FALSE(items[2]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Vorn::Main
