// The computer miner: its pauses and periods per level, where its shots go, a target the swing
// never reaches, and the end of a match with a shot pending.
#include "GoldMinerFixture.h"
#include "engine/core/Trace.h"

namespace Vorn::Main {

namespace {
using T = GoldMinerItemType;
}  // namespace

// Easy, Medium and Hard read their rows of the tuning; Extra plays Hard's.
TEST_F(GoldMinerFixture, EachLevelReadsItsPausesAndPeriod) {
  GoldMinerTuning tuning;
  tuning.AiCheckTime = {2, 5, 1.5f, 3.5f, 0.8f, 2};
  tuning.aiLoopCount = {4, 3, 2};
  Use(tuning);
  struct Case {
    GameAIType level;
    float min, max;
    int period;
  };
  for (const Case& c : {Case{GameAIType::Easy, 2, 5, 4}, Case{GameAIType::Medium, 1.5f, 3.5f, 3},
                        Case{GameAIType::Hard, 0.8f, 2, 2}, Case{GameAIType::Extra, 0.8f, 2, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.level));
    StartMatch(PlayerCountType::OnePlayer, c.level, 1);
    GoldMinerAI* ai = Miner(2)->ai();
    ASSERT_NE(ai, nullptr);
    EXPECT_FLOAT_EQ(ai->minTime(), c.min);
    EXPECT_FLOAT_EQ(ai->maxTime(), c.max);
    EXPECT_EQ(ai->loopNumb(), c.period);
    gaming->ExitGame();
    eng.StepSeconds(1.5);
  }
}

// Period 3: shots 1 and 2 go where the hook points, shot 3 waits for the nearest gem, gold or
// bag (the stone nearer still is passed over); period 1: every shot waits. With only stones the
// nearest stone is the target.
TEST_F(GoldMinerFixture, EveryNthShotWaitsForTheNearestValuableItem) {
  GoldMinerTuning tuning = WithItems({Item(T::Stone, {-2.5f, 4.5f}), Item(T::Gem, {0, 0}), Item(T::Gold, {3, -3})});
  tuning.aiLoopCount = {3, 3, 1};
  Use(tuning);
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 1);
  GoldMinerAI* ai = Miner(2)->ai();
  // Seat 2 is the top-left corner: the stone is nearest, then the gem.
  EXPECT_EQ(ai->Target()->ItemEntityData().ItemType, T::Gem);
  for (int shot = 1; shot <= 3; ++shot) {
    ASSERT_TRUE(StepUntil([&] { return ai->stretchCount() == shot; }, 20)) << shot;
    EXPECT_EQ(ai->aiming(), shot == 3) << shot;
    if (shot < 3) {
      ASSERT_TRUE(StepUntilHome(2, 20));
    }
  }
  ASSERT_TRUE(StepUntil([&] { return Miner(2)->RopeState() != GoldMinerRopeState::Rock; }, 7));
  EXPECT_NEAR(Miner(2)->angle(), AngleTo(2, {0, 0}), 6);
}

TEST_F(GoldMinerFixture, WithOnlyStonesLeftTheNearestStoneIsTheTarget) {
  Use(WithItems({Item(T::Stone, {2, -2}), Item(T::Stone, {-2.5f, 4.5f})}));
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 1);
  EXPECT_EQ(Miner(2)->ai()->Target()->transform()->position().x, -2.5f);
}

// A target outside the swing (or the ray) is given up after one whole swing: the shot goes.
TEST_F(GoldMinerFixture, AnAimedShotWithoutItsTargetGoesAfterOneSwing) {
  GoldMinerTuning tuning = WithItems({Item(T::Gem, {4.2f, 7.2f})});  // behind seat 4, out of every swing but its own
  tuning.aiLoopCount = {1, 1, 1};
  tuning.playerPositions[1].rotationY = -45;  // seat 2 faces away from the field
  Use(tuning);
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 1);
  GoldMinerAI* ai = Miner(2)->ai();
  ASSERT_TRUE(StepUntil([&] { return ai->aiming(); }, 10));
  ASSERT_TRUE(
      StepUntil([&] { return Miner(2)->RopeState() == GoldMinerRopeState::Stretch; }, GoldMinerAI::aimGiveUp + 0.5));
  EXPECT_FALSE(ai->aiming());
}

// The end cancels a scheduled shot; after a restart the computer plays again.
TEST_F(GoldMinerFixture, AComputerPlaysAgainAfterARestart) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 1);
  GoldMinerAI* ai = Miner(2)->ai();
  ASSERT_TRUE(StepUntil([&] { return ai->stretchPending(); }, 2));
  manager()->CheckGameResult();
  eng.Step();
  EXPECT_FALSE(ai->stretchPending());
  EXPECT_FALSE(ai->isPlaying());
  manager()->GameRestart();
  ASSERT_TRUE(StepUntil([&] { return manager()->IsGaming(); }, 5));
  ASSERT_TRUE(StepUntil([&] { return Miner(2)->RopeState() == GoldMinerRopeState::Stretch; }, 10));
}

}  // namespace Vorn::Main
