// The MonsterRush computer hero's reading of the field: the danger marks of a spawn's lanes and
// of earlier monsters, the decision it takes 2.5 s after a spawn, and the walk to its target.
#include <vector>

#include "MonsterRushFixture.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Vorn::Main {

namespace {

// The safe cells as (x, y) pairs in list order.
std::vector<std::pair<int, int>> SafeCells(const MonsterRushAI& ai) {
  std::vector<std::pair<int, int>> safe;
  for (const MonsterAICell& cell : ai.cells()) {
    if (cell.isSafe) safe.emplace_back(cell.x, cell.y);
  }
  return safe;
}

std::vector<std::pair<int, int>> Grid(const std::vector<int>& xs, const std::vector<int>& ys) {
  std::vector<std::pair<int, int>> cells;
  for (int x : xs)
    for (int y : ys) cells.emplace_back(x, y);
  return cells;
}

}  // namespace

class MonsterRushComputer : public MonsterRushFixture {
 protected:
  // A match with one Hard computer hero and no monsters; the computer's steering.
  MonsterRushAI* Start(GameAIType level = GameAIType::Hard) {
    StandingMonsters({0, 60, 0, 0});
    StartMatch(PlayerCountType::OnePlayer, level, 1);
    eng.Step();  // the first (empty) spawn
    return Hero(2)->ai();
  }
};

TEST_F(MonsterRushComputer, ASpawnMarksTheLanesOfItsSidesAndSchedulesADecision) {
  MonsterRushAI* ai = Start();
  ASSERT_NE(ai, nullptr);
  ai->UpdateAI({0, 1}, {{-2, 0}, {1}}, {});
  EXPECT_EQ(SafeCells(*ai), Grid({-1, 1, 2}, {-2, -1, 0, 2}));
  EXPECT_TRUE(ai->decisionPending());
  // Difficulty thresholds of the roll.
  EXPECT_FLOAT_EQ(ai->nearlySafeCell, 100);
  MonsterRushAI* easy = Start(GameAIType::Easy);
  EXPECT_FLOAT_EQ(easy->nearlySafeCell, 60);
  EXPECT_FLOAT_EQ(easy->SafeCell, 90);
}

TEST_F(MonsterRushComputer, HardWalksToTheNearestSafeCellTwoAndAHalfSecondsAfterTheSpawn) {
  MonsterRushAI* ai = Start();
  MonsterRushPlayerEntity* hero = Hero(2);
  ASSERT_TRUE(StepUntil([&] { return !ai->decisionPending(); }, 3));  // the first spawn's decision
  hero->transform()->SetPosition({0, 0, 0});
  ai->UpdateAI({2}, {{-2, -1, 0, 1}}, {});
  const double spawnAt = MatchTime();
  ASSERT_TRUE(StepUntil([&] { return !ai->decisionPending(); }, 3));
  EXPECT_NEAR(MatchTime() - spawnAt, 2.5, 2.5 / 60);
  EXPECT_EQ(ai->targetPosition(), engine::Vector3(2, 0, 0));  // (2, 0): nearest, first in list order
  StepToMatchTime(MatchTime() + 2);
  EXPECT_NEAR(engine::Mathf::Distance(hero->transform()->position(), {2, 0, 0}), 0, 0.15f);
  EXPECT_FLOAT_EQ(hero->moveSpeed, 0);  // arrived: it stands
}

// A stand-in taking a person's seat after the first spawn (a person starts a moment late) reads
// the monsters already on their way: it decides when the computer heroes do, on the same marks.
TEST_F(MonsterRushComputer, AStandInTakingASeatMidwayIsHandedTheLatestSpawn) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 1);
  eng.Step();  // the first spawn
  MonsterRushAI* computer = Hero(2)->ai();
  ASSERT_NE(computer, nullptr);
  ASSERT_TRUE(computer->decisionPending());
  StepToMatchTime(MatchTime() + 0.5);
  MonsterRushAI* standIn = MonsterRushAI::StandIn(1, GameAIType::Medium);
  ASSERT_NE(standIn, nullptr);
  EXPECT_TRUE(standIn->decisionPending());
  EXPECT_NEAR(standIn->decisionTime(), computer->decisionTime(), 1.0 / 60);
  EXPECT_EQ(SafeCells(*standIn), SafeCells(*computer));
}

// The grid takes the lanes' spacing from the tuning: with lanes 1.5 apart the free lane 2 is at
// x = 3, and the hero goes there, not to x = 2 beside the monsters of lane 1.
TEST_F(MonsterRushComputer, WithLanesSpacedOneAndAHalfTheGridFollowsThem) {
  tuning.cellInterval = 1.5f;
  MonsterRushAI* ai = Start();
  MonsterRushPlayerEntity* hero = Hero(2);
  ASSERT_TRUE(StepUntil([&] { return !ai->decisionPending(); }, 3));
  hero->transform()->SetPosition({0, 0, 0});
  ai->UpdateAI({2}, {{-2, -1, 0, 1}}, {});
  ASSERT_TRUE(StepUntil([&] { return !ai->decisionPending(); }, 3));
  EXPECT_EQ(ai->targetPosition(), engine::Vector3(3, 0, 0));
  EXPECT_EQ(manager()->GetMonsterInitPosition(0, 2).x, 3);
}

TEST_F(MonsterRushComputer, SpawnsEveryTwoSecondsLeaveNoTimeForADecision) {
  StandingMonsters({0, 2, 1, 2});
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 1);
  MonsterRushAI* ai = Hero(2)->ai();
  for (double t = 0.5; t < 14; t += 0.5) {
    StepToMatchTime(t);
    EXPECT_TRUE(ai->decisionPending()) << t;
    EXPECT_EQ(ai->targetPosition(), engine::Vector3(0, 0, 0)) << t;
  }
}

TEST_F(MonsterRushComputer, AMonsterOfAnEarlierSpawnMarksItsCellAndTheCellsBesideIt) {
  StandingMonsters(MonsterRushWave{0, 60, 1, 1});
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 1);
  eng.Step();
  MonsterRushAI* ai = Hero(2)->ai();
  MonsterRushMonsterEntity* monster = AnyMonster();
  ASSERT_NE(monster, nullptr);
  monster->transform()->SetPosition({1.4f, 0, -2.6f});
  ai->UpdateAI({}, {}, {});  // a later spawn with no monsters: every cell safe again
  ai->UpdateAI();
  std::vector<std::pair<int, int>> marked;
  for (const MonsterAICell& cell : ai->cells()) {
    if (!cell.isSafe) marked.emplace_back(cell.x, cell.y);
  }
  EXPECT_EQ(marked, (std::vector<std::pair<int, int>>{{0, -2}, {1, -2}, {2, -2}}));
}

TEST_F(MonsterRushComputer, WithEveryCellDangerousHardKeepsItsTarget) {
  MonsterRushAI* ai = Start();
  ai->UpdateAI({0, 1}, {{-2, -1, 0, 1, 2}, {}}, {});
  ai->UpdateAI();
  EXPECT_TRUE(SafeCells(*ai).empty());
  EXPECT_EQ(ai->targetPosition(), engine::Vector3(0, 0, 0));
}

}  // namespace Vorn::Main
