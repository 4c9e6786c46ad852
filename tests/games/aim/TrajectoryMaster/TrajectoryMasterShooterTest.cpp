// The shooter, its preview and its bullets: the clip and its refill, the aim limits, the preview's
// points, and what a bullet does with what it touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterView.h"
#include "shell/SoundID.h"
#include "shell/UIFormId.h"
#include "tests/games/aim/TrajectoryMaster/TrajectoryMasterFixture.h"

namespace Vorn::Main {
namespace {

constexpr int kView = static_cast<int>(UIFormId::TrajectoryMasterView);

class TrajectoryMasterShooterTest : public TrajectoryMasterFixture {
 protected:
  // Counts over everything recorded so far, so a test that cares about one action compares the
  // count before and after it.
  int SoundCount(SoundID id) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), static_cast<int>(id)));
  }
  // Turns the 0 to 360 Euler angle into -180 to 180, so 315 reads as -45 and can be compared
  // across zero.
  float Yaw(int seat) const {
    float y = Player(seat)->transform()->eulerAngles().y;
    return y > 180 ? y - 360 : y;
  }
};

TEST_F(TrajectoryMasterShooterTest, AClipOfFiveEmptiesThenRefillsWholeThreeSecondsLater) {
  StartMatch(PlayerCountType::TwoPlayer);
  TrajectoryMasterPlayerEntity* p1 = Player(1);
  // Drops what was reported while the match started, leaving only the shots' own changes to
  // compare.
  countEvents.clear();
  engine::Vector2 s;
  ASSERT_TRUE(p1->ScreenPoint(s));
  for (int i = 0; i < 5; ++i) {
    manager()->OnPlayerDragDown(1, s + engine::Vector2(0, 300));
    // The frame between press and release lets the shooter take up the aim before it fires.
    eng.Step();
    manager()->OnPlayerDragUp(1);
    // Keeps a stray bullet from ending the two-player match halfway through the clip.
    DropBullets(1);
  }
  eng.Step();
  EXPECT_EQ(countEvents, (std::vector<std::pair<int, int>>{{1, 4}, {1, 3}, {1, 2}, {1, 1}, {1, 0}}));
  EXPECT_EQ(SoundCount(SoundID::Revolver), 5);
  const double emptied = MatchTime();
  // An empty clip: a release fires nothing, hides the preview and leaves aiming on.
  manager()->OnPlayerDragDown(1, s + engine::Vector2(100, 300));
  eng.Step();
  manager()->OnPlayerDragUp(1);
  EXPECT_EQ(SoundCount(SoundID::Revolver), 5);
  EXPECT_EQ(manager()->BulletsOf(1)->size(), 0u);
  EXPECT_FALSE(p1->PreviewShown());
  EXPECT_TRUE(p1->canTrajectory());
  // shootNum counts releases, not bullets: five shots and the one on the empty clip.
  EXPECT_EQ(manager()->shootNum, 6);
  auto* item = Form<TrajectoryMasterView>(kView)->items()[0];
  EXPECT_EQ(item->shownBullets(), 0);
  // The clip comes back in one piece: still 0 at 2.9 s and 5 just after 3 s. The extra 0.05 s
  // absorbs the frames between the last shot and the time noted as `emptied`.
  StepToMatchTime(emptied + 2.9);
  EXPECT_EQ(p1->CurrentBulletNum(), 0);
  StepToMatchTime(emptied + 3.05);
  EXPECT_EQ(p1->CurrentBulletNum(), 5);
  EXPECT_EQ(item->shownBullets(), 5);
  // Aiming stayed on, so the preview shows again with the full clip.
  eng.Step();
  EXPECT_TRUE(p1->PreviewShown());
}

TEST_F(TrajectoryMasterShooterTest, AnAimBeyondTheSeatsLimitStopsAtIt) {
  StartMatch(PlayerCountType::TwoPlayer);
  engine::Vector2 s1, s2;
  ASSERT_TRUE(Player(1)->ScreenPoint(s1));
  ASSERT_TRUE(Player(2)->ScreenPoint(s2));
  // The aim is the direction from the shooter's screen point to the finger, with straight up as
  // yaw 0. An offset of (1000, -10) is about 90.6 degrees, past seat 1's limit of 75. Straight up
  // is outside seat 2's range and ends at 120.
  manager()->OnPlayerDragDown(1, s1 + engine::Vector2(1000, -10));
  manager()->OnPlayerDragDown(2, s2 + engine::Vector2(0, 500));
  eng.Step();
  EXPECT_NEAR(Yaw(1), 75, 0.1);
  EXPECT_NEAR(Yaw(2), 120, 0.1);
  // Both drags are inside the limits and must come through unchanged: (-300, 300) is -45 and
  // (-300, -300) is -135.
  manager()->OnPlayerDrag(1, s1 + engine::Vector2(-300, 300));
  manager()->OnPlayerDrag(2, s2 + engine::Vector2(-300, -300));
  eng.Step();
  EXPECT_NEAR(Yaw(1), -45, 0.1);
  EXPECT_NEAR(Yaw(2), -135, 0.1);  // 225 on the seat's scale
  EXPECT_TRUE(Player(1)->PreviewShown());
  EXPECT_EQ(Player(1)->previewPoints().size(), 10u);
}

TEST_F(TrajectoryMasterShooterTest, ThePreviewStepsOutAndMirrorsOnAWall) {
  StartMatch(PlayerCountType::TwoPlayer);
  TrajectoryMasterPlayerEntity* p1 = Player(1);
  // High above the field nothing is in the way.
  const engine::Vector3 start{0, 40, 0};
  // The first point lies 0.2 ahead and the rest 0.4 apart, so the ten run from 0.2 to 3.8.
  std::vector<engine::Vector3> open = p1->CalculateTrajectory(start, {0, 0, 1});
  ASSERT_EQ(open.size(), 10u);
  for (int i = 0; i < 10; ++i)
    EXPECT_NEAR(open[static_cast<size_t>(i)].z, 0.2f + 0.4f * static_cast<float>(i), 1e-4) << i;
  engine::GameObject* wall = engine::GameObject::Create("TestWall");
  // Centred at 0.9 and 0.2 deep, the wall has its near face at 0.8, between the second open point
  // at 0.6 and the third at 1.0.
  wall->transform()->SetPosition({0, 40, 0.9f});
  wall->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 0.2f});
  // A frame is run so that the new collider is in place for the preview's query; the layer change
  // below gets one for the same reason.
  eng.Step();
  std::vector<engine::Vector3> bounced = p1->CalculateTrajectory(start, {0, 0, 1});
  ASSERT_EQ(bounced.size(), 10u);
  EXPECT_NEAR(bounced[0].z, 0.2f, 1e-4);
  EXPECT_NEAR(bounced[1].z, 0.6f, 1e-4);
  // The third point is put on the wall's face instead of beyond it, and the fourth has already
  // turned back to 0.6.
  EXPECT_NEAR(bounced[2].z, 0.8f, 1e-3);
  EXPECT_NEAR(bounced[3].z, 0.6f, 1e-3);
  // Layer 6 is not seen by the preview.
  wall->SetLayer(6);
  eng.Step();
  EXPECT_NEAR(p1->CalculateTrajectory(start, {0, 0, 1})[2].z, 1.0f, 1e-4);
  engine::GameObject::Destroy(wall);
}

TEST_F(TrajectoryMasterShooterTest, ABulletSparesItsOwnSideAndHitsAnOpponentOnce) {
  StartMatch(PlayerCountType::TwoPlayerVsTwoPlayer);
  struct Case {
    int target;
    bool harmed;
  };
  // Seat 1 itself, its partner 3 and then the opponent 2. The opponent has to come last:
  // shootEnemy must still be false for the first two, and the checks after the loop need seat 2
  // dead.
  for (const Case c : {Case{1, false}, Case{3, false}, Case{2, true}}) {
    SCOPED_TRACE(c.target);
    TrajectoryMasterBulletEntity* bullet = Fire(1);
    const int hp = Player(c.target)->HP();
    const int shots = SoundCount(SoundID::Shot);
    bullet->OnContact(Body(Player(c.target)), {0, 0, -1});
    // The bullet is used up by any shooter it touches, harmed or not.
    EXPECT_TRUE(bullet->isDeath());
    EXPECT_EQ(manager()->BulletsOf(1)->size(), 0u);
    EXPECT_EQ(Player(c.target)->HP(), c.harmed ? hp - 1 : hp);
    EXPECT_EQ(SoundCount(SoundID::Shot), shots + (c.harmed ? 1 : 0));
    EXPECT_EQ(manager()->shootEnemy, c.harmed);
  }
  EXPECT_TRUE(Player(2)->isDeath());
  // A dead opponent: no harm and no sound, but the bounces still count.
  TrajectoryMasterBulletEntity* bullet = Fire(1);
  engine::Collider* box = Obstacle("TrajectoryMasterBox");
  ASSERT_NE(box, nullptr);
  // Three bounces with the normal alternating, which stays well below the ten that would end the
  // bullet.
  for (int i = 0; i < 3; ++i) bullet->OnContact(box, {0, 0, i % 2 == 0 ? -1.0f : 1.0f});
  const int shots = SoundCount(SoundID::Shot);
  bullet->OnContact(Body(Player(2)), {0, 0, -1});
  EXPECT_EQ(SoundCount(SoundID::Shot), shots);
  EXPECT_EQ(manager()->reflectNum, 3);
  EXPECT_TRUE(bullet->isDeath());
  // A lower count leaves a higher one.
  Fire(1)->OnContact(Body(Player(2)), {0, 0, -1});
  // reflectNum keeps the highest count, so this direct hit with 0 bounces leaves the 3 in place.
  EXPECT_EQ(manager()->reflectNum, 3);
}

TEST_F(TrajectoryMasterShooterTest, ABulletMirrorsOnObstaclesEndsOnWallsAndOnItsTenthBounce) {
  StartMatch(PlayerCountType::FourPlayer);
  auto named = [this](const char* part) { return Obstacle(part); };
  engine::Collider* box = named("TrajectoryMasterBox");
  engine::Collider* fang = named("TrajectoryMasterFang");
  engine::Collider* car = named("TrajectoryMasterCar");
  engine::Collider* wall = named("TrajectoryMasterWall");
  ASSERT_TRUE(box && fang && car && wall);
  TrajectoryMasterBulletEntity* bullet = Fire(1);
  const engine::Vector3 forward = bullet->transform()->forward();
  // A normal straight against the flight turns the bullet right round, so the dot product with its
  // old direction is -1.
  bullet->OnContact(fang, -forward);
  EXPECT_NEAR(glm::dot(bullet->transform()->forward(), forward), -1, 1e-4);
  // Something that is neither an obstacle nor a shooter changes nothing.
  engine::GameObject* other = engine::GameObject::Create("Scenery");
  bullet->OnContact(other->AddComponent<engine::BoxCollider>(), forward);
  EXPECT_NEAR(glm::dot(bullet->transform()->forward(), forward), -1, 1e-4);
  // Only the fang has been counted; the scenery contact added no bounce.
  EXPECT_EQ(bullet->triggerTime, 1);
  // Eight more bounces, car on odd turns and box on even ones, bring the count from 1 to 9. The
  // bullet still lives, and the next contact is the tenth.
  for (int i = 1; i < 9; ++i) bullet->OnContact(i % 2 == 0 ? box : car, {1, 0, 0});
  EXPECT_EQ(bullet->triggerTime, 9);
  EXPECT_FALSE(bullet->isDeath());
  bullet->OnContact(box, {1, 0, 0});
  EXPECT_TRUE(bullet->isDeath());
  TrajectoryMasterBulletEntity* second = Fire(1);
  // A wall ends a bullet on first contact, whatever its bounce count.
  second->OnContact(wall, {0, 0, -1});
  EXPECT_TRUE(second->isDeath());
  EXPECT_EQ(manager()->bulletCount(), 0);
  engine::GameObject::Destroy(other);
}

TEST_F(TrajectoryMasterShooterTest, ABulletFliesOnAfterItsShooterDied) {
  StartMatch(PlayerCountType::FourPlayer);
  TrajectoryMasterBulletEntity* bullet = Fire(1);
  const engine::Vector3 start = bullet->transform()->position();
  Player(1)->SetHP(0);
  // Two frames are enough to see movement, and the bullet has to survive the death of its shooter
  // in the first.
  eng.Step();
  eng.Step();
  EXPECT_FALSE(bullet->isDeath());
  EXPECT_GT(glm::length(bullet->transform()->position() - start), 0.2f);
}

TEST_F(TrajectoryMasterShooterTest, ComputersAimAheadOfTheirPauseAndNeverCountAsPlayerOne) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
  TrajectoryMasterAI* ai = Player(2)->ai();
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(Player(1)->ai(), nullptr);
  // With 0.9 s of the pause left the computer must already be aiming, so its preview can be seen
  // before the shot.
  ai->SetTempShootTime(0.9f);
  eng.Step();
  EXPECT_TRUE(ai->isAim);
  EXPECT_TRUE(Player(2)->canTrajectory());
  // An empty clip: the release fires nothing and a new pause is drawn.
  Player(2)->SetCurrentBulletNum(0);
  // Shorter than a frame, so the pause runs out in the next step.
  ai->SetTempShootTime(0.001f);
  const int shots = SoundCount(SoundID::Revolver);
  eng.Step();
  EXPECT_EQ(SoundCount(SoundID::Revolver), shots);
  // The new pause starts at the lower end of the range or above; 0.02 allows for a frame already
  // taken off it.
  EXPECT_GE(ai->tempShootTime(), ai->shootRange().x - 0.02f);
  EXPECT_FALSE(ai->isAim);
  StepToMatchTime(MatchTime() + 6);
  EXPECT_GT(SoundCount(SoundID::Revolver), shots);
  // The computers have fired by now, but shootNum is kept for player one's releases alone.
  EXPECT_EQ(manager()->shootNum, 0);
}

TEST_F(TrajectoryMasterShooterTest, ExtraComputersShootOnHardsPauses) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Extra, 3);
  for (int seat = 2; seat <= 4; ++seat) {
    ASSERT_NE(Player(seat)->ai(), nullptr) << seat;
    // Extra has to take over Hard's range of pauses; the shots below show that the computers
    // really fire with it.
    EXPECT_EQ(Player(seat)->ai()->shootRange(), manager()->tuning().aiShootSpeed.For(GameAIType::Hard));
  }
  // Counted before the wait, so only shots from the following 3 s can satisfy the check.
  const int shots = SoundCount(SoundID::Revolver);
  StepToMatchTime(MatchTime() + 3);
  EXPECT_GT(SoundCount(SoundID::Revolver), shots);
}

}  // namespace
}  // namespace Vorn::Main
