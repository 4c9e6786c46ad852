// The VirusShooting pieces: the ship's stick, volleys and pickups, the viruses' movement and
// slow-downs, and the HUD's badges.
#include <cmath>

#include "VirusShootingFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "games/arena/VirusShooting/VirusShootingBuffEntityData.h"
#include "games/arena/VirusShooting/VirusShootingBulletEntity.h"
#include "games/arena/VirusShooting/VirusShootingItem.h"
#include "match/kit/MatchEntities.h"

namespace Vorn::Main {
namespace {

class VirusShootingPiecesTest : public VirusShootingFixture {
 protected:
  // The base SetUp fills in 22 waves, so this row has to come after it. Two viruses and 1000 s
  // keep the wave timer out of these tests, but with no second row, killing both viruses would end
  // the match.
  void SetUp() override {
    VirusShootingFixture::SetUp();
    SetWaves({"1\t2\t1000"});
  }
};

TEST_F(VirusShootingPiecesTest, TheStickMovesTheShipWithinTheFieldAndItFiresByItself) {
  StartMatch(PlayerCountType::OnePlayer);
  ParkViruses();
  VirusShootingPlayerEntity* ship = Ship(1);
  const engine::Vector3 start = ship->transform()->position();
  EXPECT_NEAR(start.x, manager()->tuning().playerPoints[0].x, 1e-4);
  Step(0.5);
  // Half a second at that rate is about five volleys, so the bound of three leaves room for
  // timing.
  EXPECT_GE(manager()->bulletCount(), 3u) << "ten volleys a second";
  // Up through the stick, as a finger on the joystick: it stops at the field's top.
  for (int frame = 0; frame < 120; ++frame) {
    // The stick is set again before every frame, as a held finger would do.
    Steer(1, {0, 0.3f});
    eng.Step();
  }
  // The field limits apply to the edge of the sprite, so its centre stops half a sprite short of
  // them. The same holds for the width on the left side.
  const float halfHeight = ship->SpriteSize().y / 2;
  EXPECT_NEAR(ship->transform()->position().z, manager()->maxZ - halfHeight, 1e-3);
  EXPECT_NEAR(ship->transform()->position().x, start.x, 1e-4);
  for (int frame = 0; frame < 120; ++frame) {
    Steer(1, {-1, 0});
    eng.Step();
  }
  EXPECT_NEAR(ship->transform()->position().x, manager()->minX + ship->SpriteSize().x / 2, 1e-3);
  Steer(1, {0.000001f, 0});  // a stick barely off its centre is released
  eng.Step();
  EXPECT_NEAR(ship->transform()->position().x, manager()->minX + ship->SpriteSize().x / 2, 1e-3);
}

TEST_F(VirusShootingPiecesTest, FireRateAndDamagePickupsRiseToTheirCaps) {
  StartMatch(PlayerCountType::TwoPlayer);
  ParkViruses();
  VirusShootingPlayerEntity* ship = Ship(1);
  VirusShootingItem* badge = View()->items()[0];
  EXPECT_FALSE(badge->_damageObj->activeSelf()) << "damage level 1 shows no mark";
  // Shoot points expected at each step of the loop. The level is checked before the pickup is
  // added, so the first entry is the starting level, and the last two show that pickups beyond
  // level 5 change nothing.
  const size_t points[] = {1, 2, 3, 4, 5, 5, 5};
  for (int level = 1; level <= 7; ++level) {
    EXPECT_EQ(ship->CurFireRate(), std::min(level, 5));
    EXPECT_EQ(ship->shootPoints().size(), points[level - 1]);
    ship->AddBuff(VirusShootingBuffType::FireRate);
  }
  // Damage starts at 1 and gains one a pickup, so the ninth reaches 10 and the last two must leave
  // it there.
  for (int pickups = 1; pickups <= 11; ++pickups) {
    ship->AddBuff(VirusShootingBuffType::Damage);
    eng.Step();  // the HUD hears of it in the next frame
    EXPECT_EQ(ship->BulletDamage(), std::min(pickups + 1, 10));
    if (pickups == 1) {
      EXPECT_EQ(badge->_damageTxt->text(), "2");
    }
  }
  EXPECT_TRUE(badge->_damageObj->activeSelf());
  EXPECT_EQ(badge->_damageTxt->text(), "10");
  EXPECT_EQ(badge->_fireRateTxt->text(), "5");
  EXPECT_FALSE(View()->items()[1]->_damageObj->activeSelf()) << "the other badge is untouched";
  // A volley at level 5 holds five bullets with the ship's damage.
  const size_t before = manager()->bulletCount();
  // Makes the next volley due at once, so a single frame is enough to see its bullets.
  ship->curfireTime = 0;
  eng.Step();
  EXPECT_GE(manager()->bulletCount(), before + 5);
}

TEST_F(VirusShootingPiecesTest, AHeartPickupAtThreeHeartsShieldsAndShowsAsAnotherKind) {
  StartMatch(PlayerCountType::OnePlayer);
  ParkViruses();
  VirusShootingPlayerEntity* ship = Ship(1);
  ship->AddBuff(VirusShootingBuffType::Hp);
  EXPECT_EQ(manager()->hearts(), 3);
  EXPECT_TRUE(ship->IsInvincible());
  Step(4.9);
  EXPECT_TRUE(ship->shieldShown()) << "a 5 s shield";
  // 4.9 s and 0.3 s make 5.2 s, just past the end of the shield.
  Step(0.3);
  EXPECT_FALSE(ship->shieldShown());
  // Dropped at three hearts a heart pickup is one of the other kinds; with a heart lost it stays.
  for (int i = 0; i < 30; ++i) {
    auto data = std::make_shared<VirusShootingBuffEntityData>();
    data->buffType = VirusShootingBuffType::Hp;
    MatchEntities::Show<VirusShootingBuffEntity>(VirusShootingManager::_buffPrePath, data);
  }
  for (VirusShootingBuffEntity* buff : manager()->buffs()) EXPECT_NE(buff->buffType(), VirusShootingBuffType::Hp);
  // The shield from the first pickup has run out, so this hit counts and takes the hearts from 3
  // to 2. The next heart pickup therefore keeps its kind.
  ship->TakeDamage(1);
  auto data = std::make_shared<VirusShootingBuffEntityData>();
  data->buffType = VirusShootingBuffType::Hp;
  MatchEntities::Show<VirusShootingBuffEntity>(VirusShootingManager::_buffPrePath, data);
  EXPECT_EQ(manager()->buffs().back()->buffType(), VirusShootingBuffType::Hp);
  // Laid right on the ship, so the following 0.1 s is enough for the contact.
  manager()->buffs().back()->transform()->SetPosition(ship->transform()->position());
  Step(0.1);
  EXPECT_EQ(manager()->hearts(), 3) << "a ship waiting for its comeback takes pickups too";
  EXPECT_EQ(View()->heartsShown(), 3);
}

TEST_F(VirusShootingPiecesTest, VirusesBounceOffTheTopAndWrapFromTheLeft) {
  StartMatch(PlayerCountType::OnePlayer);
  ParkViruses();
  VirusShootingEnemyEntity* virus = manager()->enemies()[0];
  virus->transform()->SetPosition({0, 0, manager()->maxZ - 0.01f});
  virus->dir = {0, 0, 1};
  Step(0.5);
  EXPECT_LT(virus->dir.z, 0) << "turned back down";
  EXPECT_LT(virus->transform()->position().z, manager()->maxZ);
  // The virus leaves at minX - 1 and comes back at maxX + 1. At speed 1 it covers 0.1 in the step:
  // 0.01 to reach the edge and the other 0.09 after re-entering, which gives the expected x below.
  virus->transform()->SetPosition({manager()->minX - 0.99f, 0, 100});
  virus->dir = {-1, 0, 0};
  Step(0.1);
  EXPECT_NEAR(virus->transform()->position().x, manager()->maxX + 1 - 0.09f, 0.05f) << "re-enters from the right";
}

TEST_F(VirusShootingPiecesTest, HitsAndFrostSlowTheViruses) {
  StartMatch(PlayerCountType::OnePlayer);
  ParkViruses();
  VirusShootingEnemyEntity* hit = manager()->enemies()[0];
  VirusShootingEnemyEntity* other = manager()->enemies()[1];
  // Enough hit points to survive the hit, since a killed virus could not show the slow-down.
  hit->SetHp(50);
  hit->TakeDamage(1);
  EXPECT_EQ(hit->Hp(), 49);
  Step(0.1);
  EXPECT_FLOAT_EQ(hit->speed(), 0.5f);
  EXPECT_TRUE(hit->pulsing());
  // 0.25 s after the hit the slow-down must be over, while at 0.1 s it was still on.
  Step(0.15);
  EXPECT_FLOAT_EQ(hit->speed(), 1);
  EXPECT_FALSE(hit->pulsing());
  // The hit slowed one virus, but frost must slow both, including the one never touched.
  Ship(1)->AddBuff(VirusShootingBuffType::SpeedCut);
  EXPECT_TRUE(manager()->coldObject()->activeSelf());
  Step(2.9);
  for (VirusShootingEnemyEntity* virus : {hit, other}) {
    EXPECT_FLOAT_EQ(virus->speed(), 0.5f);
    EXPECT_FLOAT_EQ(virus->rotateValue(), 1) << "a third of the spin";
  }
  // Reaches 3.1 s after the pickup, by when the frost has ended and both speed and spin are back
  // to normal.
  Step(0.2);
  EXPECT_FLOAT_EQ(other->speed(), 1);
  EXPECT_FLOAT_EQ(other->rotateValue(), 3);
  EXPECT_FALSE(manager()->coldObject()->activeSelf());
}

TEST_F(VirusShootingPiecesTest, BulletsScoreForTheirShooterAndAVirusTouchKillsAShip) {
  StartMatch(PlayerCountType::OnePlayer);
  ParkViruses();
  VirusShootingEnemyEntity* virus = manager()->enemies()[0];
  // Far more than the bullets of half a second can take, so the virus lives and its lost hit
  // points can be compared with the score.
  virus->SetHp(1000);
  const engine::Vector3 ship = Ship(1)->transform()->position();
  virus->transform()->SetPosition({ship.x + 2, 0, ship.z});
  // Without a direction the virus stays in the ship's line of fire, two units to its right.
  virus->dir = {0, 0, 0};
  Step(0.5);
  ASSERT_FALSE(manager()->scores().empty());
  EXPECT_EQ(manager()->scores()[0].first, 1);
  EXPECT_EQ(manager()->scores()[0].second, 1000 - virus->Hp());
  virus->transform()->SetPosition(ship);
  Step(0.1);
  EXPECT_TRUE(Ship(1)->isDeath());
  EXPECT_EQ(manager()->hearts(), 2);
}

TEST_F(VirusShootingPiecesTest, TwoPlayersShowTwoBadges) {
  StartMatch(PlayerCountType::TwoPlayer);
  EXPECT_TRUE(View()->seats().IsShown(1));
  EXPECT_TRUE(View()->seats().IsShown(2));
  EXPECT_FALSE(View()->seats().IsShown(3));
  EXPECT_FALSE(View()->seats().IsShown(4));
}

TEST_F(VirusShootingPiecesTest, ARestartPlaysAFreshMatch) {
  StartMatch(PlayerCountType::TwoPlayer);
  ParkViruses();
  // Damage 2, a lost heart, a waiting ship and a score of 40 are all state that the restart must
  // clear.
  Ship(1)->AddBuff(VirusShootingBuffType::Damage);
  Ship(1)->TakeDamage(1);
  manager()->AddScore(2, 40);
  manager()->GameRestart();
  StepToMatchTime(MatchTime() + 3.2);
  ASSERT_TRUE(manager()->IsGaming());
  EXPECT_EQ(manager()->hearts(), 3);
  // An index of 2 means wave 1 is on the field again.
  EXPECT_EQ(manager()->waveIndex(), 2);
  EXPECT_TRUE(manager()->scores().empty());
  // The ship is looked up again through the manager, not through a pointer kept from before the
  // restart.
  EXPECT_EQ(Ship(1)->BulletDamage(), 1);
  EXPECT_FALSE(Ship(1)->isDeath());
  EXPECT_EQ(View()->heartsShown(), 3);
  // Still two ships, so those of the first match are not counted along with the new ones.
  EXPECT_EQ(manager()->players().size(), 2u);
}

}  // namespace
}  // namespace Vorn::Main
