/*
 * Drives painters through sticks, steering and computer players, and checks how they move, paint,
 * look and come back from the pool. Input sets a painter's moveSpeed, while IsMoving tells whether
 * it really gets anywhere; cells are gained only by moving. Stick tests step a frame after the
 * match starts and then run for a while, since turning and running take several frames.
 */
#include <string>
#include <vector>

#include "ColoringFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "games/floor/Coloring/ColoringAI.h"
#include "games/floor/Coloring/ColoringMapEntity.h"
#include "games/floor/Coloring/ColoringPlayerSkin.h"

namespace Vorn::Main {

TEST_F(ColoringFixture, ASteeredPainterTurnsTowardsTheStickRunsPaintsAndStopsWhenItIsLetGo) {
  StartMatch(PlayerCountType::TwoPlayer);
  eng.Step();
  ColoringPlayerEntity* painter = Player(1);
  const engine::Vector3 start = painter->transform()->position();
  ASSERT_TRUE(Hold(1, -1, 0));  // left, along -x
  eng.StepSeconds(1);
  engine::Vector3 forward = painter->transform()->forward();
  EXPECT_LT(forward.x, -0.99f);  // turned over a few frames
  EXPECT_FLOAT_EQ(painter->moveSpeed, 1);
  EXPECT_TRUE(painter->IsMoving);
  // Medium speed is twice the base for every seat, Easy 1.5 and the others 2.5.
  EXPECT_FLOAT_EQ(painter->moveSpeedScale, manager()->playerMoveSpeedScale());
  EXPECT_LT(painter->transform()->position().x, start.x - 1.2f);
  // Read while the stick is still held; the equal score further down shows that letting go claims
  // no further cell.
  int held = manager()->GetScore(1);
  EXPECT_GT(held, 10);
  ASSERT_TRUE(Let(1));
  eng.Step();
  eng.Step();
  // Taken after two frames, which give the release time to reach the painter; from here on the
  // position must not change at all.
  const engine::Vector3 stopped = painter->transform()->position();
  eng.StepSeconds(0.5);
  EXPECT_EQ(painter->moveSpeed, 0);
  EXPECT_FALSE(painter->IsMoving);
  EXPECT_EQ(painter->transform()->position(), stopped);
  EXPECT_EQ(manager()->GetScore(1), held);
  EXPECT_EQ(manager()->GetScore(2), 0);  // the other human never moved
}

TEST_F(ColoringFixture, APainterHeldAgainstAWallStandsStillAndPaintsNothing) {
  StartMatch(PlayerCountType::TwoPlayer);
  eng.Step();
  ColoringPlayerEntity* painter = Player(1);
  ASSERT_TRUE(Hold(1, 1, 0));  // right, into the wall beside seat 1
  eng.StepSeconds(2);
  const engine::Vector3 atWall = painter->transform()->position();
  // The inner face of the wall: the canvas centre plus half its width. The body radius is added to
  // the painter's position below, because its edge and not its centre meets the wall.
  const float wallInside = manager()->map()->CanvasPosition().x + manager()->map()->CanvasSize().x / 2;
  EXPECT_LE(atWall.x + painter->bodyRadius, wallInside + 0.05f);
  EXPECT_GT(atWall.x + painter->bodyRadius, wallInside - 0.1f);
  // By now the run to the wall has painted its cells, so any later change would come from standing
  // there.
  int score = manager()->GetScore(1);
  scoreEvents = 0;
  eng.StepSeconds(1);
  EXPECT_FLOAT_EQ(painter->moveSpeed, 1);  // the stick is still held
  // The stick still asks for full speed, but a blocked painter does not count as moving, and that
  // is what keeps it from painting.
  EXPECT_FALSE(painter->IsMoving);
  EXPECT_EQ(painter->transform()->position(), atWall);
  EXPECT_EQ(manager()->GetScore(1), score);
  EXPECT_EQ(scoreEvents, 0);
}

TEST_F(ColoringFixture, InputOutsidePlayOrForASeatWithoutAPainterIsIgnored) {
  // Unlike StartMatch, EnterMatch does not run the countdown, so the match is there but play has
  // not begun.
  EnterMatch(GameID::Coloring, PlayerCountType::TwoPlayer, GameAIType::NotAI, 0);
  eng.StepSeconds(1);
  ASSERT_FALSE(manager()->IsGaming());
  Steer(1, {1, 0});
  EXPECT_EQ(Player(1)->moveSpeed, 0);
  ASSERT_TRUE(StepUntil([&] { return manager()->IsGaming(); }, 3));
  // Play is running now, so only the lack of a painter can stop these. The size check below shows
  // that looking up seats 3 and 9 adds no entry for them.
  Steer(3, {1, 0});
  Steer(9, {0, 1});
  EXPECT_EQ(manager()->players().size(), 2u);
  eng.Step();
  EXPECT_EQ(manager()->GetScore(1) + manager()->GetScore(2), 0);
}

TEST_F(ColoringFixture, PaintersStartAtTheirSpawnPointsTurnedAndSkinnedForTheirSeats) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 3);
  for (int seat = 1; seat <= 4; ++seat) {
    SCOPED_TRACE(seat);
    ColoringPlayerEntity* painter = Player(seat);
    EXPECT_EQ(painter->transform()->position(), manager()->map()->GetSpawnPosition(seat));
    // Seats 2 and 4 at the far end face the near one.
    EXPECT_NEAR(painter->transform()->forward().z, seat == 2 || seat == 4 ? -1 : 1, 1e-5f);
    EXPECT_EQ(painter->skin()->skinIndex(), seat);
    EXPECT_EQ(painter->aiType, seat == 1 ? GameAIType::NotAI : GameAIType::Easy);
    EXPECT_EQ(painter->ai() != nullptr, seat != 1);
    // Counts components and not just the pointer, so a second computer player on the same object
    // would be noticed.
    EXPECT_EQ(painter->gameObject()->GetComponents<ColoringAI>().size(), seat == 1 ? 0u : 1u);
    EXPECT_TRUE(painter->gameObject()->CompareTag(ColoringPlayerEntity::playerTag));
  }
  // Seat 3 wears the sprites at index 3 of both arrays.
  ColoringPlayerSkin* skin = Player(3)->skin();
  eng.StepFrames(3);  // the atlas has loaded
  EXPECT_EQ(skin->_bodyRenderer->sprite()->name(), skin->_bodySprites[3]);
  EXPECT_EQ(skin->_handRenderer->sprite()->name(), skin->_handSprites[3]);
  EXPECT_EQ(skin->_bodySprites[3], "coloring_painter3");
  // The spawn points are the floor's "SpawnPoint" children in order.
  EXPECT_EQ(manager()->map()->GetSpawnPosition(1), engine::Vector3(2.2f, 0, -3.6f));
}

TEST_F(ColoringFixture, AnEasyPainterShownAgainKeepsOneComputerPlayer) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 1);
  // Kept to prove further down that the pool hands out the same object; with a new one the test
  // would show nothing about reuse.
  engine::GameObject* painter = Player(2)->gameObject();
  gaming->ExitGame();
  // The same match again: the pooled painter is shown again, in the same frame as its hide.
  EnterMatch(GameID::Coloring, PlayerCountType::OnePlayer, GameAIType::Easy, 1);
  eng.Step();
  ASSERT_EQ(Player(2)->gameObject(), painter);
  std::vector<ColoringAI*> live;
  // A retired computer player can still be attached for a moment after the painter is hidden, so
  // only those not retired are counted here.
  for (ColoringAI* ai : painter->GetComponents<ColoringAI>())
    if (!ai->retired()) live.push_back(ai);
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0], Player(2)->ai());
  eng.StepFrames(2);
  // Two frames later the retired one is gone as well, so repeated matches do not pile up
  // components on a pooled painter.
  EXPECT_EQ(painter->GetComponents<ColoringAI>().size(), 1u);
  EXPECT_EQ(Player(1)->ai(), nullptr);
}

}  // namespace Vorn::Main
