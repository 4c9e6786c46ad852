#include <algorithm>
#include <vector>

#include "ColoringFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "games/floor/Coloring/ColoringAI.h"
#include "games/floor/Coloring/ColoringMapEntity.h"
#include "games/floor/Coloring/paint/PaintableCanvas.h"

namespace Vorn::Main {

namespace {

using Mode = ColoringAI::ColoringAIBehaviourMode;

class ColoringComputer : public ColoringFixture {
 protected:
  // One human against three Hard computers, the computers stopped so the test moves them.
  void SetUp() override {
    ColoringFixture::SetUp();
    StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
    eng.Step();  // the start of play reaches the painters
    for (int seat = 2; seat <= 4; ++seat) {
      AI(seat)->SetEnabled(false);
      Player(seat)->moveSpeed = 0;
    }
  }
  ColoringAI* AI(int seat) const { return Player(seat)->ai(); }
  bool IsAreaCentre(engine::Vector3 p, int notOwnedBy) const {
    for (const ColoringArea& area : manager()->colorAreas())
      if (area.Position == p) return area.PlayerIndex != notOwnedBy;
    return false;
  }
};

TEST_F(ColoringComputer, WeightsPickTheModeFromTheirFirstThreeEntriesAndNoneWhenNothingCanBeDrawn) {
  ColoringAI* ai = AI(2);
  EXPECT_EQ(*ai->randomWeight(), manager()->hardAiBehaviourRandomWeight);
  struct Case {
    std::vector<int> weights;
    Mode mode;
  };
  const Case cases[] = {{{0, 0, 0}, Mode::None},
                        {{}, Mode::None},
                        {{1, 0, 0, 5}, Mode::Attack},
                        {{0, 2, 0}, Mode::StriveForVictory},
                        {{0, 0, 7}, Mode::Avoidance}};
  for (const Case& c : cases) {
    ai->SetRandomWeight(&c.weights);
    for (int draw = 0; draw < 20; ++draw) {
      ai->SwitchTargetPosition();
      ASSERT_EQ(ai->behaviourMode(), c.mode) << ::testing::PrintToString(c.weights);
    }
  }
  // None heads for a random area that is not the seat's own.
  ClaimBlock(2, 0, 0, 5, 5);
  ASSERT_EQ(manager()->colorAreas()[0].PlayerIndex, 2);
  std::vector<int> zeros{0, 0, 0};
  ai->SetRandomWeight(&zeros);
  for (int draw = 0; draw < 60; ++draw) {
    ai->SwitchTargetPosition();
    ASSERT_TRUE(IsAreaCentre(ai->targetPosition(), 2));
  }
  // Without a list each of the three modes comes up.
  ai->SetRandomWeight(nullptr);
  std::vector<int> before(ai->record().draws.begin(), ai->record().draws.end());
  for (int draw = 0; draw < 60; ++draw) ai->SwitchTargetPosition();
  for (int mode = 1; mode <= 3; ++mode)
    EXPECT_GT(ai->record().draws[static_cast<size_t>(mode)], before[static_cast<size_t>(mode)]);
  EXPECT_EQ(ai->record().draws[0], before[0]);
}

TEST_F(ColoringComputer, EveryAreaOwnedByTheSeatStillGivesATargetOnTheFloor) {
  const XZGrid& grid = *manager()->grid();
  for (int i = 0; i < grid.Width(); ++i) ClaimColumn(3, i, grid.Height());
  for (const ColoringArea& area : manager()->colorAreas()) ASSERT_EQ(area.PlayerIndex, 3);
  for (int draw = 0; draw < 20; ++draw) EXPECT_TRUE(IsAreaCentre(manager()->GetAIRandomTargetPosition(3), 0));
  EXPECT_EQ(manager()->GetAINearestPosition(3, {0, 0, 0}), engine::Vector3(0, 0, 0));
}

TEST_F(ColoringComputer, StrivingHeadsForACellOfTheLeaderOrOfTheSecondWhenTheAskerLeads) {
  // Nobody holds a cell yet: the leader's list is empty.
  EXPECT_EQ(manager()->GetMaxAreaPlayerRandomPosition(2), engine::Vector3(0, 0, 0));
  ClaimColumn(2, 0, 9);
  ClaimColumn(3, 5, 4);
  ClaimColumn(4, 9, 2);
  for (int draw = 0; draw < 20; ++draw) {
    engine::Vector3 target = manager()->GetMaxAreaPlayerRandomPosition(2);
    EXPECT_EQ(manager()->grid()->GetValue(target), 3);  // seat 2 leads: the second seat's cells
    EXPECT_EQ(manager()->grid()->GetValue(manager()->GetMaxAreaPlayerRandomPosition(4)), 2);
  }
}

TEST_F(ColoringComputer, AvoidanceTakesTheNearestAreaNotOwnedAndSkipsOneAtDistanceZero) {
  const std::vector<ColoringArea>& areas = manager()->colorAreas();
  // From area 0's centre: area 0 is at distance 0, so the nearest other one (area 1, first of the
  // two a unit away) is taken.
  EXPECT_EQ(manager()->GetAINearestPosition(2, areas[0].Position), areas[1].Position);
  ClaimBlock(2, 0, 0, 5, 5);  // area 0 becomes seat 2's
  engine::Vector3 nearArea0 = areas[0].Position + engine::Vector3(-0.2f, 0, -0.2f);
  EXPECT_EQ(manager()->GetAINearestPosition(2, nearArea0), areas[1].Position);
  EXPECT_EQ(manager()->GetAINearestPosition(3, nearArea0), areas[0].Position);
}

TEST_F(ColoringComputer, TheAreaTestOfAPointLeftOfTheGridIsThatOfColumnZero) {
  const XZGrid& grid = *manager()->grid();
  ClaimBlock(4, 0, 0, 5, 3);  // area 0 (columns 0-4, rows 0-4) is seat 4's
  engine::Vector3 left = grid.GetWorldCenterPosition(0, 2) - engine::Vector3(0.15f, 0, 0);
  int i = 0, j = 0;
  grid.GetIndex(left, i, j);
  ASSERT_EQ(i, -1);
  EXPECT_TRUE(manager()->IsInPlayerColorArea(4, left));
  EXPECT_FALSE(manager()->IsInPlayerColorArea(3, left));
  // Far off the floor the test clamps to an area that exists.
  EXPECT_FALSE(manager()->IsInPlayerColorArea(4, {100, 0, 100}));
}

TEST_F(ColoringComputer, ABumpIntoAPainterOrAWallSwitchesToAvoidanceEvenInTheFrameOfADraw) {
  ColoringAI* ai = AI(3);
  std::vector<int> attack{1, 0, 0};
  ai->SetRandomWeight(&attack);
  engine::Collider* painter = Player(2)->GetComponent<engine::Collider>();
  engine::Collider* wall =
      manager()->map()->transform()->Find("WallLeft")->gameObject()->GetComponent<engine::Collider>();
  ASSERT_NE(painter, nullptr);
  ASSERT_NE(wall, nullptr);
  for (engine::Collider* other : {painter, wall}) {
    ai->SwitchTargetPosition();
    ASSERT_EQ(ai->behaviourMode(), Mode::Attack);
    ai->OnTriggerEnter(other);
    EXPECT_EQ(ai->behaviourMode(), Mode::Avoidance);
    EXPECT_EQ(ai->targetPosition(), manager()->GetAINearestPosition(3, Player(3)->transform()->position()));
  }
  // Anything else (the canvas) changes nothing.
  ai->SwitchTargetPosition();
  ai->OnTriggerEnter(manager()->map()->DrawCanvas()->GetComponent<engine::Collider>());
  EXPECT_EQ(ai->behaviourMode(), Mode::Attack);
  EXPECT_EQ(ai->record().bumps, 2);
}

TEST_F(ColoringComputer, APainterArrivingInAnAreaOfItsOwnLooksForAnotherAndNeverStops) {
  ColoringAI* ai = AI(2);
  ColoringPlayerEntity* painter = Player(2);
  std::vector<int> attack{1, 0, 0};
  ai->SetRandomWeight(&attack);
  ai->SetEnabled(true);
  ai->ResetAI();
  ai->UpdateAI(true);  // draws Attack: a target in an area not its own
  // Put it at its target, with an area of its own under its check point.
  painter->transform()->SetPosition(ai->targetPosition());
  int i = 0, j = 0;
  manager()->grid()->GetIndex(painter->CheckPosition(), i, j);
  for (int di = -5; di <= 5; ++di)
    for (int dj = -5; dj <= 5; ++dj) Claim(2, i + di, j + dj);
  ASSERT_TRUE(manager()->IsInPlayerColorArea(2, painter->CheckPosition()));
  eng.Step();
  EXPECT_EQ(ai->behaviourMode(), Mode::Avoidance);
  EXPECT_EQ(ai->record().arrivals, 1);
  // Whatever it does, it runs at full speed.
  for (int f = 0; f < 30; ++f) {
    eng.Step();
    EXPECT_FLOAT_EQ(painter->moveSpeed, 1) << f;
  }
}

}  // namespace

}  // namespace Vorn::Main
