/*
 * Plays short RevolverDuel matches on the stepped engine and checks the state left by cover,
 * pickups, buffs, bullets, cowboys, computer seats and the HUD. A typical test starts a match,
 * freezes the cowboys so that positions hold still, acts on the manager or an entity directly,
 * then steps to a match time and reads the result. Fired events are delivered by a later step, so
 * an eng.Step() stands between an action and the check of what its listeners did. Timed rules are
 * probed a few frames before and after the expected moment.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "RevolverDuelFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/ui/Image.h"
#include "games/aim/RevolverDuel/RevolverDuelAI.h"
#include "games/aim/RevolverDuel/RevolverDuelBuffChangeEventArgs.h"
#include "games/aim/RevolverDuel/RevolverDuelBuffEntity.h"
#include "games/aim/RevolverDuel/RevolverDuelObstacleEntity.h"
#include "games/aim/RevolverDuel/RevolverDuelUIItem.h"
#include "games/aim/RevolverDuel/RevolverDuelView.h"
#include "shell/UIFormId.h"

namespace Vorn::Main {

namespace {

using UpdateList = IMatchProgression::UpdateList;

}  // namespace

// The helpers look pieces up afresh on each call instead of keeping pointers, because cover,
// pickups and the HUD come and go during a test.
class RevolverDuelPieces : public RevolverDuelFixture {
 protected:
  // The slot must hold standing cover: a shot obstacle leaves id 0 there, and callers use the
  // result without a null check.
  RevolverDuelObstacleEntity* Cover(size_t slot) const {
    return dynamic_cast<RevolverDuelObstacleEntity*>(entities->GetEntity((*manager()->obstaclesEntityIds())[slot]));
  }
  void ShootAwayAllCover() {
    // Needs a full set of cover. OnHit zeroes the slot but leaves the list its length, so walking
    // by index still reaches each piece.
    for (size_t i = 0; i < manager()->obstaclesEntityIds()->size(); ++i) Cover(i)->OnHit();
  }
  // Null stands for "no pickup at the moment", which lets the timing tests check absence and
  // presence with the same call.
  RevolverDuelBuffEntity* Pickup() const {
    return manager()->buffEntityList().empty() ? nullptr : manager()->buffEntityList().front();
  }
  // Every cowboy stops where it stands, so shots can be aimed at them.
  void FreezeCowboys() {
    eng.Step();  // the start event reaches the cowboys first
    for (const auto& [seat, cowboy] : manager()->playerEntities()) cowboy->SetGamingState(false);
  }
  // Yaw in degrees that heads from `from` towards `to` on the ground.
  static float YawTowards(engine::Vector3 from, engine::Vector3 to) {
    // Yaw 0 heads along +z, so x is the first argument of atan2. From the origin to (1, 0, 0) this
    // gives atan2(1, 0) = 1.5708, times 57.29578 = 90 degrees, the yaw the cover test uses for +x.
    return std::atan2(to.x - from.x, to.z - from.z) * 57.29578f;
  }
  RevolverDuelView* View() const { return Form<RevolverDuelView>(static_cast<int>(UIFormId::RevolverDuelView)); }
};

TEST_F(RevolverDuelPieces, ReportsReachTheProgressionComponents) {
  progression.achievementLimits[1] = 1;  // one kill by a human player reaches achievement 1
  StartMatch(PlayerCountType::TwoPlayer);
  // The argument is the shooter's seat. With two seats this one hit also ends the match, which is
  // what sends the reports.
  Player(2)->OnHit(1);
  eng.Step();
  // The outer vector holds one entry per report and the inner one the id and amount pairs, so this
  // demands a single report with three pairs.
  EXPECT_EQ(progression.achievementUpdates, (std::vector<UpdateList>{{{1, 1}, {2, 1}, {55, 1}}}));
  EXPECT_TRUE(progression.dailyTaskUpdates.empty());
}

TEST_F(RevolverDuelPieces, AReloadRulesOutTheNoReloadAchievementAndTheKillNeedsItsLimit) {
  StartMatch(PlayerCountType::TwoPlayer);
  // Five shots, at 0.2 to 1.0 s, use up the full count of five bullets, so a reload has taken
  // place by 4.5 s.
  for (int i = 0; i < 5; ++i) {
    StepToMatchTime(0.2 * (i + 1));
    Tap(1);
  }
  StepToMatchTime(4.5);
  ASSERT_FALSE(Player(1)->isDie);
  ASSERT_TRUE(manager()->GetBulletData(1)->isReolad);
  // The cowboys are not frozen here, so one of the five shots may have killed seat 2 already. The
  // hit is made only if it still lives, and the match has one kill either way.
  if (!Player(2)->isDie) Player(2)->OnHit(1);
  eng.Step();
  // Compared with the test above, pair 2 is gone because of the reload and pair 1 because no limit
  // was set for it.
  EXPECT_EQ(progression.achievementUpdates, (std::vector<UpdateList>{{{55, 1}}}));
}

TEST_F(RevolverDuelPieces, ClearedCoverBringsPickupsWhoseBuffCountsForTheWinner) {
  StartMatch(PlayerCountType::TwoPlayer);
  FreezeCowboys();
  StepToMatchTime(1.0);
  ShootAwayAllCover();
  EXPECT_TRUE(manager()->isSceneObstacleClear());
  // Cover was cleared at 1.0 s and the pickup follows 2 s later, at 3.0 s. The two checks fall at
  // about 2.97 and 3.03 s.
  StepToMatchTime(1.0 + 2.0 - 2.0 / 60);
  EXPECT_EQ(Pickup(), nullptr);
  StepToMatchTime(1.0 + 2.0 + 2.0 / 60);
  ASSERT_NE(Pickup(), nullptr);
  Pickup()->OnHit(1);
  EXPECT_EQ(manager()->activeBuffs()->size(), 1u);
  // Half a second on, the shot pickup is gone and its successor is not yet due, while the
  // four-second buff is still held for the win below.
  StepToMatchTime(3.5);
  EXPECT_EQ(Pickup(), nullptr);
  Player(2)->OnHit(1);  // seat 1 wins holding its buff
  eng.Step();
  EXPECT_EQ(progression.dailyTaskUpdates, (std::vector<UpdateList>{{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}}));
  EXPECT_EQ(manager()->activeBuffs(), nullptr);  // dropped with the end events
}

TEST_F(RevolverDuelPieces, NextPickupComesSixSecondsAfterTheLastWasShotAndBuffsExpireAfterFour) {
  StartMatch(PlayerCountType::TwoPlayer);
  FreezeCowboys();
  ShootAwayAllCover();
  // The cover fell within the first frames, so the first pickup is due just after 2.0 s and 2.1 s
  // leaves a small margin.
  StepToMatchTime(2.1);
  ASSERT_NE(Pickup(), nullptr);
  Pickup()->OnHit(2);
  // Read with no step after the hit, so both delays below are measured from the frame of the shot.
  double shotAt = MatchTime();
  StepToMatchTime(shotAt + 4.0 - 2.0 / 60);
  EXPECT_EQ(manager()->activeBuffs()->size(), 1u);
  StepToMatchTime(shotAt + 4.0 + 2.0 / 60);
  EXPECT_TRUE(manager()->activeBuffs()->empty());
  // The six seconds run from the shot and not from the end of the buff, so the next pickup comes
  // two seconds after the buff has expired.
  StepToMatchTime(shotAt + 6.0 - 2.0 / 60);
  EXPECT_EQ(Pickup(), nullptr);
  StepToMatchTime(shotAt + 6.0 + 2.0 / 60);
  EXPECT_NE(Pickup(), nullptr);
}

TEST_F(RevolverDuelPieces, HitCoverStopsOneBulletThenLetsBulletsPassWhileItBurns) {
  StartMatch(PlayerCountType::TwoPlayer);
  FreezeCowboys();
  // Along z = -0.5, heading +x: the barrel at (-0.866, 0, -0.5), then the cactus at (0.866, 0, -0.5).
  manager()->CreateBullet(1, 1, {-2.5f, 0, -0.5f}, {0, 90, 0});
  // A bullet covers 20 units a second, so 20 steps of 1/60 s carry it about 6.7 units, well past
  // the cactus. A count of 2 therefore shows that the barrel stopped it.
  for (int i = 0; i < 20; ++i) eng.Step();
  EXPECT_EQ(manager()->sceneObstacleCount(), 2);
  EXPECT_TRUE(manager()->bulletEntityIds().empty());
  EXPECT_EQ((*manager()->obstaclesEntityIds())[1], 0);  // its slot is free at once
  manager()->CreateBullet(1, 1, {-2.5f, 0, -0.5f}, {0, 90, 0});
  for (int i = 0; i < 30; ++i) eng.Step();
  EXPECT_EQ(manager()->sceneObstacleCount(), 1);  // the cactus took the second bullet
}

TEST_F(RevolverDuelPieces, BulletThatTouchesNothingIsGoneAfterThreeSecondsSixtyUnitsOut) {
  StartMatch(PlayerCountType::TwoPlayer);
  // Yaw 180 heads along -z from a start already outside the ring of radius 3.2, so the path leads
  // away from the cowboys and cover.
  manager()->CreateBullet(1, 1, {0, 0, -5}, {0, 180, 0});
  int id = manager()->bulletEntityIds().front();
  double firedAt = MatchTime();
  StepToMatchTime(firedAt + 3.0 - 2.0 / 60);
  ASSERT_NE(entities->GetEntity(id), nullptr);
  // Two frames before the end the bullet is about 0.7 units short of the full 60, which the
  // tolerance of 1.0 allows for.
  EXPECT_NEAR(entities->GetEntity(id)->transform()->position().z, -5 - 60, 1.0);
  StepToMatchTime(firedAt + 3.0 + 2.0 / 60);
  EXPECT_EQ(entities->GetEntity(id), nullptr);
  EXPECT_TRUE(manager()->bulletEntityIds().empty());
}

TEST_F(RevolverDuelPieces, BulletPassesTeammatesAndKillsTheFirstEnemy) {
  StartMatch(PlayerCountType::TwoPlayerVsTwoPlayer);
  FreezeCowboys();
  ShootAwayAllCover();  // out of the line of fire
  engine::Vector3 mate = Player(1)->transform()->position(), enemy = Player(2)->transform()->position();
  engine::Vector3 from = mate * 1.3f;  // behind seat 1, on the line through the centre to seat 2
  // Seat 3 shoots for team 1, to which seat 1 also belongs, so the bullet meets a teammate before
  // it reaches the enemy.
  manager()->CreateBullet(3, 1, from, {0, YawTowards(from, enemy), 0});
  // 40 steps carry the bullet about 13 units, more than the ring's width. They last 0.67 s, so no
  // pickup has appeared in the line of fire yet.
  for (int i = 0; i < 40; ++i) eng.Step();
  EXPECT_FALSE(Player(1)->isDie);
  EXPECT_TRUE(Player(2)->isDie);
  EXPECT_EQ(manager()->deathPlayers(), std::vector<int>{2});
}

TEST_F(RevolverDuelPieces, DoubleKillNeedsBothBulletsOfThePairToKill) {
  struct Case {
    bool secondAtEnemy;
    bool doubleKill;
  };
  for (Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.secondAtEnemy);
    // With four seats, two kills still leave seats 1 and 4 standing, so the match goes on and its
    // state can be read.
    StartMatch(PlayerCountType::FourPlayer);
    FreezeCowboys();
    ShootAwayAllCover();  // out of the lines of fire
    engine::Vector3 origin{0, 0, 0};
    float toSeat2 = YawTowards(origin, Player(2)->transform()->position());
    float toSeat3 = YawTowards(origin, Player(3)->transform()->position());
    // Both bullets leave the centre as one pair. In the second case the other bullet flies along
    // -z, between the seats, and hits nobody.
    manager()->CreateDoubleBullet(1, 1, origin, {0, toSeat2, 0}, {0, c.secondAtEnemy ? toSeat3 : 180.0f, 0});
    for (int i = 0; i < 30; ++i) eng.Step();
    EXPECT_TRUE(Player(2)->isDie);
    EXPECT_EQ(Player(3)->isDie, c.secondAtEnemy);
    EXPECT_EQ(manager()->isPlayerDoubleKill(), c.doubleKill);
    gaming->ExitGame();
  }
}

TEST_F(RevolverDuelPieces, RestartKeepsStandingCoverAndReviveSeatsAtTheirStart) {
  StartMatch(PlayerCountType::TwoPlayer);
  // A copy, because the restart changes the manager's own list.
  std::vector<int> before = *manager()->obstaclesEntityIds();
  Cover(1)->OnHit();
  StepToMatchTime(1.0);
  Player(2)->OnHit(1);
  manager()->GameRestart();
  std::vector<int> after = *manager()->obstaclesEntityIds();
  ASSERT_EQ(after.size(), before.size());
  // Standing cover keeps its entity and so its id. Slot 1 was shot and has to hold a new entity,
  // hence a different id.
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i] == before[i], i != 1) << i;
  EXPECT_EQ(manager()->sceneObstacleCount(), static_cast<int>(before.size()));
  EXPECT_FALSE(Player(2)->isDie);
  EXPECT_TRUE(Player(2)->collider()->enabled());
  // Seat 2 stands at 135 degrees on the ring of radius 3.2, and 3.2 * 0.7071 = 2.263.
  EXPECT_NEAR(Player(2)->transform()->position().x, -2.263f, 1e-3f);
  EXPECT_NEAR(Player(2)->transform()->position().z, 2.263f, 1e-3f);
  // The cap of 200 steps, about 3.3 s, makes a countdown that does not finish fail the next check
  // instead of hanging.
  for (int i = 0; i < 200 && !manager()->IsGaming(); ++i) eng.Step();
  EXPECT_TRUE(manager()->IsGaming());
  EXPECT_EQ(manager()->GetBulletData(1)->bulletCount, 5);
}

TEST_F(RevolverDuelPieces, CowboyStandsOnItsSeatFacingTheCentreAndBootsSetTheSpeed) {
  StartMatch(PlayerCountType::FourPlayer);
  FreezeCowboys();
  RevolverDuelPlayerEntity* cowboy = Player(1);
  // The step inside FreezeCowboys may have moved the cowboy, so it is put back on its seat before
  // its place is checked.
  cowboy->ResetPlayer();
  EXPECT_NEAR(cowboy->transform()->position().x, 2.263f, 1e-3f);
  EXPECT_NEAR(cowboy->transform()->position().z, -2.263f, 1e-3f);
  engine::Vector3 f = cowboy->transform()->forward();
  EXPECT_NEAR(f.x, -0.7071f, 1e-3f);
  EXPECT_NEAR(f.z, 0.7071f, 1e-3f);
  // Turned first so that the speed is -0.8: the boots must double it and keep its sign.
  // Multiplying for both pairs would give -3.2.
  cowboy->ReversalMoveRotate();
  cowboy->AddBuff(RevolverDuelBuffType::cowboyBoots);
  cowboy->AddBuff(RevolverDuelBuffType::cowboyBoots);
  EXPECT_FLOAT_EQ(cowboy->curMoveSpeed(), -1.6f);  // set, not multiplied up
  cowboy->RemoveBuff(RevolverDuelBuffType::cowboyBoots);
  EXPECT_FLOAT_EQ(cowboy->curMoveSpeed(), -0.8f);  // the first to expire restores normal speed
}

TEST_F(RevolverDuelPieces, CowboysInLastingContactOnTheRightHalfTurnAwayFromEachOther) {
  StartMatch(PlayerCountType::FourPlayer);
  FreezeCowboys();
  // Seat 1 low moving up (positive speed on the right half), seat 4 above it moving down.
  RevolverDuelPlayerEntity* low = Player(1);
  RevolverDuelPlayerEntity* high = Player(4);
  low->transform()->SetPosition({3.2f, 0, -0.2f});
  high->transform()->SetPosition({3.2f, 0, 0.2f});
  // Both cowboys start with positive speed, so seat 4 has to be reversed to make the two head into
  // each other.
  high->ReversalMoveRotate();
  low->OnTriggerStay(high->collider());
  high->OnTriggerStay(low->collider());
  EXPECT_LT(low->curMoveSpeed(), 0);
  EXPECT_GT(high->curMoveSpeed(), 0);
  EXPECT_EQ(low->collisionTime, 1);
}

TEST_F(RevolverDuelPieces, ComputerGeometry) {
  // Angles run from +x towards +z and stay within a full turn, so -z is 270 and not -90.
  EXPECT_FLOAT_EQ(RevolverDuelAI::GetAngleOnCircle({0, 0, -1}), 270);
  EXPECT_FLOAT_EQ(RevolverDuelAI::GetAngleOnCircle({-1, 0, 0}), 180);
  // The difference takes the short way across zero, 20 and not 340. Whole turns drop out: 730 is
  // two turns plus 10.
  EXPECT_FLOAT_EQ(RevolverDuelAI::GetAngleDifference(350, 10), 20);
  EXPECT_FLOAT_EQ(RevolverDuelAI::GetAngleDifference(10, 730), 0);
  struct Diagonal {
    engine::Vector3 item;
    bool onLine;
  };
  // Items on the line from the cowboy through the centre count on either side of the centre. The
  // centre itself has no direction and answers false.
  for (Diagonal d : {Diagonal{{-2, 0, 0}, true}, Diagonal{{1, 0, 0}, true}, Diagonal{{2, 0, 0.4f}, false},
                     Diagonal{{0, 0, 0}, false}}) {
    EXPECT_EQ(RevolverDuelAI::IsAIOnItemDiagonal({3, 0, 0}, d.item), d.onLine) << d.item.x << "," << d.item.z;
  }
  engine::Vector3 across = RevolverDuelAI::CalculateBulletPathIntersection({3.2f, 0, 0});
  EXPECT_NEAR(across.x, -3.2f, 1e-5f);
}

TEST_F(RevolverDuelPieces, ExtraComputerAnswersOnlyShotsLandingBehindIt) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Extra, 1);
  FreezeCowboys();
  RevolverDuelAI* ai = Player(2)->ai();
  ASSERT_NE(ai, nullptr);
  const RevolverDuelTuning& tuning = manager()->tuning();
  EXPECT_FLOAT_EQ(ai->extraAICheckTime(), tuning.extraAICheckTime);
  Player(2)->AddBuff(RevolverDuelBuffType::unlimitedBullet);
  EXPECT_FLOAT_EQ(ai->extraAICheckTime(), tuning.extraAICheckBuffTime);  // looks more often
  EXPECT_LT(tuning.extraAICheckBuffTime, tuning.extraAICheckTime);
  Player(2)->AddBuff(RevolverDuelBuffType::doubleBullet);
  EXPECT_FLOAT_EQ(ai->checkAngle(), tuning.maxCheckAngle);
  // Seat 2 at 135 degrees moving with positive speed: a point ahead on the ring is not "in front".
  engine::Vector3 pos = Player(2)->transform()->position();
  // This is the angle on the ring, measured from +x, so z comes first here, unlike in YawTowards.
  // The 0.3 radians are about 17 degrees to each side of the cowboy.
  float a = std::atan2(pos.z, pos.x);
  engine::Vector3 ahead{3.2f * std::cos(a + 0.3f), 0, 3.2f * std::sin(a + 0.3f)};
  engine::Vector3 behind{3.2f * std::cos(a - 0.3f), 0, 3.2f * std::sin(a - 0.3f)};
  EXPECT_FALSE(ai->IsPointInFront(ahead));
  EXPECT_TRUE(ai->IsPointInFront(behind));
  // Seats 1 and 2 face each other across the centre, so seat 1 is well within the angle.
  EXPECT_TRUE(ai->IsEnemyInShootAngle(Player(1), 15));
}

TEST_F(RevolverDuelPieces, HudFollowsCountsBuffsDeathsAndRestarts) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Easy, 3);
  FreezeCowboys();
  RevolverDuelView* view = View();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->items().size(), 4u);
  for (RevolverDuelUIItem* item : view->items()) EXPECT_TRUE(item->gameObject()->activeSelf());
  auto shownBullets = [](RevolverDuelUIItem* item) {
    int n = 0;
    for (engine::Image* img : item->imgBullets) n += img->gameObject()->activeSelf();
    return n;
  };
  RevolverDuelUIItem* mine = view->items()[0];
  Tap(1);
  eng.Step();
  EXPECT_EQ(shownBullets(mine), 4);

  // The arguments are the seat, the buff's number and whether it was gained. Firing the events by
  // hand tests the HUD without shooting pickups.
  services().Fire(nullptr, RevolverDuelBuffChangeEventArgs::Create(1, 1, true));
  services().Fire(nullptr, RevolverDuelBuffChangeEventArgs::Create(1, 2, true));
  services().Fire(nullptr, RevolverDuelBuffChangeEventArgs::Create(1, 0, true));
  eng.Step();
  EXPECT_EQ(mine->imgBullets[0]->spriteName(), "revolverduel_sfa");
  EXPECT_TRUE(mine->buffIcon->gameObject()->activeSelf());
  services().Fire(nullptr, RevolverDuelBuffChangeEventArgs::Create(1, 1, false));
  eng.Step();
  EXPECT_EQ(mine->imgBullets[0]->spriteName(), "revolverduel_zidan");  // though double is held

  Player(3)->OnHit(1);
  eng.Step();
  EXPECT_FALSE(view->items()[2]->gameObject()->activeSelf());
  // Computers 2 and 4 still stand, but the loss of the only person ends the match, and the view
  // closes without waiting for a step.
  Player(1)->OnHit(2);
  EXPECT_EQ(View(), nullptr);  // closed at the end

  manager()->GameRestart();
  // Looked up again because `view` points to the form that was closed above.
  ASSERT_NE(View(), nullptr);
  eng.Step();
  for (RevolverDuelUIItem* item : View()->items()) {
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(shownBullets(item), 5);
    EXPECT_FALSE(item->buffIcon->gameObject()->activeSelf());
  }
}

}  // namespace Vorn::Main

namespace Vorn::Main {

TEST_F(RevolverDuelPieces, ExtraComputerWithNothingInLineTapsOnceEveryFiveSeconds) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Extra, 1);
  FreezeCowboys();
  // The human a quarter turn away from the computer, so neither stands across from the other.
  float a = 3.14159265f / 4;
  // The human goes to 45 degrees while the computer is at 135. They would have to be 180 degrees
  // apart to face each other through the centre.
  Player(1)->transform()->SetPosition({3.2f * std::cos(a), 0, 3.2f * std::sin(a)});
  double from = MatchTime();
  // Counts over the whole match, so the expected values are running totals: 0, then 1, then 2.
  auto shots = [this] { return static_cast<int>(std::count(sounds.begin(), sounds.end(), 13)); };
  StepToMatchTime(from + 5.0 - 3.0 / 60);
  EXPECT_EQ(shots(), 0);
  StepToMatchTime(from + 5.0 + 3.0 / 60);
  EXPECT_EQ(shots(), 1);
  StepToMatchTime(from + 10.0 - 3.0 / 60);
  EXPECT_EQ(shots(), 1);
  StepToMatchTime(from + 10.0 + 3.0 / 60);
  EXPECT_EQ(shots(), 2);
}

TEST_F(RevolverDuelPieces, ASeededComputerMatchPlaysTheSameTwice) {
  auto play = [this] {
    // Seeded before StartMatch, so that random draws made while the match is set up repeat as
    // well.
    engine::Random::InitState(11);
    StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 3);
    // 120 * 60 steps cap a match at two minutes of game time.
    for (int i = 0; i < 120 * 60 && manager()->IsGaming(); ++i) eng.Step();
    std::vector<std::vector<int>> rows;
    for (const auto& r : manager()->GetGameResults()) rows.push_back({r.playerIndex, r.rankid, r.playerScore});
    gaming->ExitGame();
    return rows;
  };
  std::vector<std::vector<int>> first = play();
  // Without this check two empty result lists would compare equal and the test would pass.
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(play(), first);
}

}  // namespace Vorn::Main

namespace Vorn::Main {

TEST_F(RevolverDuelPieces, LeavingTheMatchHidesEveryPieceOfIt) {
  StartMatch(PlayerCountType::ThreePlayer);
  FreezeCowboys();
  ShootAwayAllCover();
  StepToMatchTime(2.2);  // a pickup stands, the cover has burnt away
  ASSERT_NE(Pickup(), nullptr);
  Tap(1);  // a bullet in flight
  ASSERT_FALSE(manager()->bulletEntityIds().empty());
  gaming->ExitGame();
  // Counting the whole entity group covers cowboys, bullets, pickups and cover at once, including
  // pieces the manager's lists no longer hold.
  EXPECT_EQ(entities->GetEntityGroup("Game")->EntityCount(), 0);
  EXPECT_TRUE(manager()->playerEntities().empty());
  EXPECT_TRUE(manager()->buffEntityList().empty());
  EXPECT_EQ(manager()->obstaclesEntityIds(), nullptr);
  EXPECT_EQ(View(), nullptr);
}

}  // namespace Vorn::Main
