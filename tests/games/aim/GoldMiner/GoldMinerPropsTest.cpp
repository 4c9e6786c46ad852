// Props: what a lucky bag grants, the boom button and its count, the boom on a caught item, a
// computer's own booms, and the sight line.
#include "GoldMinerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "games/aim/GoldMiner/GoldMinerPropAddEventArgs.h"
#include "games/aim/GoldMiner/GoldMinerPropUseEventArgs.h"

namespace Vorn::Main {

namespace {
using T = GoldMinerItemType;
using P = GoldMinerPropType;
constexpr engine::Vector2 kAhead{1.88f, -4.88f};  // 3 units straight out from seat 1
}  // namespace

// With power and sight both active a landed bag can only grant a boom.
TEST_F(GoldMinerFixture, ALuckyBagWithPowerAndSightActiveAlwaysGrantsABoom) {
  Use(WithItems({Item(T::LuckyBag, kAhead, 3)}));
  StartMatch(PlayerCountType::TwoPlayer);
  std::vector<P> granted;
  OnEvent<GoldMinerPropAddEventArgs>([&](const GoldMinerPropAddEventArgs& e) { granted.push_back(e.propType); });
  manager()->context().Fire(this, GoldMinerPropUseEventArgs::Create(1, P::AddPower));
  manager()->context().Fire(this, GoldMinerPropUseEventArgs::Create(1, P::Sight));
  eng.Step();
  for (int k = 0; k < 6; ++k) {
    manager()->PlaceLayout(0);
    ShootAt(1, kAhead);
    ASSERT_TRUE(StepUntil([&] { return Miner(1)->CurrentItemEntity() != nullptr; }, 2));
    ASSERT_TRUE(StepUntilHome(1, 3));
    eng.Step();
  }
  EXPECT_EQ(granted, std::vector<P>(6, P::Boom));
  EXPECT_EQ(Props(1)->boomCount(), 6);
}

// Two booms show 2; one use 1; the second hides the button. A press while the hook swings or
// goes out keeps the count. A boom on a caught stone marks it, the hook comes home empty at the
// default speed and nothing scores.
TEST_F(GoldMinerFixture, TheBoomButtonBlowsUpTheCaughtStone) {
  Use(WithItems({Item(T::Stone, kAhead, 0.4f, 20)}));
  StartMatch(PlayerCountType::TwoPlayer);
  GoldMinerPropItem* props = Props(1);
  manager()->context().Fire(this, GoldMinerPropAddEventArgs::Create(1, P::Boom, 1));
  manager()->context().Fire(this, GoldMinerPropAddEventArgs::Create(1, P::Boom, 1));
  eng.Step();
  EXPECT_TRUE(props->boomItem()->activeSelf());
  EXPECT_EQ(props->boomText()->text(), "2");
  props->OnBoomItemClicked();  // swinging
  ShootAt(1, kAhead);
  props->OnBoomItemClicked();  // going out
  EXPECT_EQ(props->boomCount(), 2);
  ASSERT_TRUE(StepUntil([&] { return Miner(1)->CurrentItemEntity() != nullptr; }, 2));
  props->OnBoomItemClicked();
  eng.Step();
  EXPECT_EQ(props->boomText()->text(), "1");
  EXPECT_TRUE(props->boomItem()->activeSelf());
  EXPECT_EQ(Miner(1)->CurrentItemEntity(), nullptr);
  EXPECT_TRUE(Miner(1)->BoomDestroyStone);
  EXPECT_FLOAT_EQ(Miner(1)->moveSpeed(), manager()->tuning().defaultSpeed);
  ASSERT_TRUE(StepUntilHome(1, 3));
  EXPECT_EQ(manager()->Score(1), 0);
  EXPECT_TRUE(Miner(1)->catchedItemTypes.empty());
  // The last boom on an empty hook on its way home: the button hides.
  ShootAt(1, kAhead);
  ASSERT_TRUE(StepUntil([&] { return Miner(1)->RopeState() == GoldMinerRopeState::Shorten; }, 10));
  props->OnBoomItemClicked();
  EXPECT_EQ(props->boomCount(), 0);
  EXPECT_FALSE(props->boomItem()->activeSelf());
}

// A computer with booms uses one on the first stone it pulls, never on other items, and waits
// 2 s before the next.
TEST_F(GoldMinerFixture, AComputerBlowsUpStonesOnlyAndAtMostEveryTwoSeconds) {
  Use(WithItems({Item(T::Gold, {-2, 5}, 1), Item(T::Stone, {-3.2f, 3.5f}, 0.3f)}));
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 1);
  Miner(2)->ai()->SetEnabled(false);  // the test aims its shots
  eng.Step();
  GoldMinerPropItem* props = Props(2);
  for (int k = 0; k < 3; ++k) manager()->context().Fire(this, GoldMinerPropAddEventArgs::Create(2, P::Boom, 1));
  eng.Step();
  // Seat 2 pulls the gold: no boom.
  ShootAt(2, {-2, 5});
  ASSERT_TRUE(StepUntil([&] { return Miner(2)->CurrentItemEntity() != nullptr; }, 5));
  eng.StepSeconds(0.5);
  EXPECT_EQ(props->boomCount(), 3);
  ASSERT_TRUE(StepUntilHome(2, 30));
  // Then the stone: one boom at once.
  ShootAt(2, {-3.2f, 3.5f});
  ASSERT_TRUE(StepUntil([&] { return Miner(2)->RopeState() == GoldMinerRopeState::Shorten; }, 5));
  eng.Step();
  EXPECT_EQ(props->boomCount(), 2);
  EXPECT_TRUE(Miner(2)->BoomDestroyStone);
  // The next stone within 2 s waits; after them it is blown up too.
  manager()->PlaceLayout(0);
  ASSERT_TRUE(StepUntilHome(2, 5));
  ShootAt(2, {-3.2f, 3.5f});
  ASSERT_TRUE(StepUntil([&] { return Miner(2)->CurrentItemEntity() != nullptr; }, 5));
  EXPECT_EQ(props->boomCount(), 2);
  eng.StepSeconds(2);
  EXPECT_EQ(props->boomCount(), 1);
}

// The sight line shows while the hook swings and not while it is out.
TEST_F(GoldMinerFixture, SightShowsItsLineWhileTheHookSwings) {
  StartMatch(PlayerCountType::TwoPlayer);
  EXPECT_FALSE(Miner(1)->sightLineShown());
  manager()->context().Fire(this, GoldMinerPropAddEventArgs::Create(1, P::Sight, 1));
  eng.Step();
  eng.Step();
  EXPECT_TRUE(Props(1)->sightItem()->activeSelf());
  EXPECT_TRUE(Miner(1)->sightUsed());
  EXPECT_TRUE(Miner(1)->sightLineShown());
  Tap(1);
  eng.Step();
  EXPECT_FALSE(Miner(1)->sightLineShown());
}

}  // namespace Vorn::Main
