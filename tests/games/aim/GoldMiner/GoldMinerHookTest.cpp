// A miner's hook: the swing, the shot, the catch or the bound, the way home and the landing.
#include <cmath>

#include "GoldMinerFixture.h"
#include "engine/physics3d/Collider.h"

namespace Vorn::Main {

namespace {
using T = GoldMinerItemType;
constexpr engine::Vector2 kAhead{1.88f, -4.88f};  // 3 units straight out from seat 1
}  // namespace

// 30 degrees a second, turning at 45 degrees each side of straight out, whatever the match state.
TEST_F(GoldMinerFixture, TheHookSwingsFortyFiveDegreesEachSideAtThirtyADegreesASecond) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 1);
  GoldMinerPlayerEntity* miner = Miner(1);
  miner->SetAngle(90);
  eng.StepSeconds(0.5);
  EXPECT_NEAR(std::fabs(miner->angle() - 90), 15, 0.6);
  float low = 90, high = 0;
  for (int frame = 0; frame < 8 * 60; ++frame) {
    eng.Step();
    low = std::fmin(low, miner->angle());
    high = std::fmax(high, miner->angle());
  }
  EXPECT_NEAR(low, 45, 0.01);
  EXPECT_NEAR(high, 135, 0.01);
  EXPECT_EQ(miner->RopeState(), GoldMinerRopeState::Rock);
}

// Out at the default speed, a second tap changes nothing, the item comes home at its own speed,
// a tap while reeling adds 0.1 for 0.1 s, and the landing scores the item's points.
TEST_F(GoldMinerFixture, AShotCatchesTheItemAndReelsItHomeAtItsSpeed) {
  Use(WithItems({Item(T::Gold, kAhead, 1.5f, 70)}));
  StartMatch(PlayerCountType::TwoPlayer);
  GoldMinerPlayerEntity* miner = Miner(1);
  ShootAt(1, kAhead);
  ASSERT_EQ(miner->RopeState(), GoldMinerRopeState::Stretch);
  const float start = miner->distance();
  eng.StepSeconds(0.5);
  EXPECT_NEAR(miner->distance() - start, 1.5f, 0.06f);
  Tap(1);  // out already: nothing
  EXPECT_EQ(miner->RopeState(), GoldMinerRopeState::Stretch);
  ASSERT_TRUE(StepUntil([&] { return miner->RopeState() == GoldMinerRopeState::Shorten; }, 2));
  ASSERT_NE(miner->CurrentItemEntity(), nullptr);
  EXPECT_FLOAT_EQ(miner->moveSpeed(), 1.5f);
  Tap(1);
  EXPECT_NEAR(miner->ShortenSpeed(), 1.6f, 1e-5);
  eng.StepSeconds(0.12);
  EXPECT_NEAR(miner->ShortenSpeed(), 1.5f, 1e-5);
  ASSERT_TRUE(StepUntilHome(1));
  EXPECT_LT(miner->distance(), GoldMinerPlayerEntity::landDistance);
  EXPECT_EQ(manager()->Score(1), 70);
  EXPECT_EQ(miner->catchedItemTypes, std::vector<T>{T::Gold});
  EXPECT_TRUE(manager()->GetAllItems().empty());
}

// A hook that misses turns at the bound and comes home empty at the default speed.
TEST_F(GoldMinerFixture, ABoundSendsTheHookHomeEmpty) {
  Use(WithItems({Item(T::Gem, {-3, 3})}));
  StartMatch(PlayerCountType::TwoPlayer);
  GoldMinerPlayerEntity* miner = Miner(1);
  ShootAt(1, kAhead);
  ASSERT_TRUE(StepUntil([&] { return miner->RopeState() == GoldMinerRopeState::Shorten; }, 10));
  EXPECT_EQ(miner->CurrentItemEntity(), nullptr);
  EXPECT_FLOAT_EQ(miner->moveSpeed(), manager()->tuning().defaultSpeed);
  ASSERT_TRUE(StepUntilHome(1));
  EXPECT_EQ(manager()->Score(1), 0);
  EXPECT_TRUE(miner->catchedItemTypes.empty());
}

// An item on one hook is not caught by another: the second hook passes it and both come home;
// the item scores once.
TEST_F(GoldMinerFixture, AnItemOnAHookIsNotCaughtAgain) {
  Use(WithItems({Item(T::Stone, kAhead, 0.3f, 20)}));
  StartMatch(PlayerCountType::FourPlayer);
  ShootAt(1, kAhead);
  ASSERT_TRUE(StepUntil([&] { return Miner(1)->CurrentItemEntity() != nullptr; }, 2));
  GoldMinerItemEntity* held = Miner(1)->CurrentItemEntity();
  const engine::Vector3 at = held->transform()->position();
  ShootAt(3, {at.x, at.z});
  ASSERT_TRUE(StepUntil([&] { return Miner(3)->RopeState() == GoldMinerRopeState::Shorten; }, 10));
  EXPECT_EQ(Miner(3)->CurrentItemEntity(), nullptr);
  ASSERT_TRUE(StepUntilHome(3));
  ASSERT_TRUE(StepUntilHome(1, 30));
  EXPECT_EQ(manager()->Score(1), 20);
  EXPECT_EQ(manager()->Score(3), 0);
}

// Landing scores only while the match runs; the item's type is kept either way.
TEST_F(GoldMinerFixture, AnItemLandedAfterTheEndScoresNothingButCounts) {
  Use(WithItems({Item(T::Gem, kAhead, 2, 100)}));
  StartMatch(PlayerCountType::TwoPlayer);
  ShootAt(1, kAhead);
  ASSERT_TRUE(StepUntil([&] { return Miner(1)->CurrentItemEntity() != nullptr; }, 2));
  manager()->CheckGameResult();
  ASSERT_FALSE(manager()->IsGaming());
  ASSERT_TRUE(StepUntilHome(1, 2));  // before the game-over form holds the match
  EXPECT_EQ(manager()->Score(1), 0);
  EXPECT_EQ(Miner(1)->catchedItemTypes, std::vector<T>{T::Gem});
}

// Taps before the start and after the end leave the hook swinging.
TEST_F(GoldMinerFixture, TapsOutsidePlayDoNothing) {
  EnterMatch(GameID::GoldMiner, PlayerCountType::TwoPlayer);
  ASSERT_TRUE(StepUntil([&] { return Manager() != nullptr && Manager() == manager() && Miner(1) != nullptr; }, 2));
  ASSERT_FALSE(manager()->IsGaming());
  Tap(1);
  EXPECT_EQ(Miner(1)->RopeState(), GoldMinerRopeState::Rock);
  StepUntil([&] { return manager()->IsGaming(); }, 5);
  manager()->CheckGameResult();
  Tap(1);
  EXPECT_EQ(Miner(1)->RopeState(), GoldMinerRopeState::Rock);
}

}  // namespace Vorn::Main
