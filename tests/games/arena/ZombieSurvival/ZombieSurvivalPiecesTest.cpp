// The pieces of ZombieSurvival: the avatar, the zombie, the hand weapon, the projectiles, the
// target queries and the checks of the tuning file.
#include <algorithm>
#include <cmath>
#include <string>

#include "ZombieSurvivalFixture.h"
#include "engine/core/Log.h"
#include "engine/physics3d/Collider.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalTuning.h"

namespace Vorn::Main {
namespace {

using Kind = ZombieSurvivalShootWeaponType;

// Tests set their weapon and wave tables first and call StartMatch afterwards, then place avatars
// and zombies by hand and step the match, so that distances and timings are known exactly.
class ZombieSurvivalPiecesTest : public ZombieSurvivalFixture {
 protected:
  // The table's gun, which reaches 5.
  void RealGun() {
    // The tab-separated columns are kind, name, attack, reach, seconds between shots and attack
    // gained per level. A level 2 gun therefore does 10 + 2 * 2 = 14.
    SetWeapons({"1\tGun\t10\t5\t0.5\t2", "2\tRocket\t30\t6\t1.5\t6", "3\tLaser\t8\t7\t0.3\t1.5",
                "4\tSubmachine\t5\t4.5\t0.12\t1"});
  }
  // Shows a wave and returns its first zombie standing at the given point. The position is set
  // after ParkAll so that it has the last word, and at(0) throws if the wave brought no zombie.
  ZombieSurvivalZombieEntity* OneZombie(engine::Vector3 at) {
    ShowWave();
    ZombieSurvivalZombieEntity* zombie = manager()->zombies().at(0);
    ParkAll();
    zombie->transform()->SetPosition(at);
    return zombie;
  }
  // Distance on the ground plane; a difference in height is ignored.
  float Dist(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST_F(ZombieSurvivalPiecesTest, ADeadAvatarReturnsWhereItFellShieldedAndTakesNoHitMeanwhile) {
  StartMatch(PlayerCountType::OnePlayer);
  Frames(2);
  ZombieSurvivalPlayerEntity* avatar = Avatar(1);
  avatar->transform()->SetPosition({1, 0, 1});
  Die(1);
  ASSERT_TRUE(avatar->isDead());
  EXPECT_EQ(avatar->HP(), 0);
  EXPECT_FALSE(avatar->weapon()->active());
  const int hearts = manager()->hearts();
  avatar->OnHit(nullptr, 10);
  EXPECT_EQ(avatar->HP(), 0);
  EXPECT_EQ(manager()->hearts(), hearts) << "no second death";
  // 2.9 s and then 0.2 s more bracket a return three seconds after the death: still dead at 2.9,
  // back by 3.1.
  Step(2.9);
  EXPECT_TRUE(avatar->isDead());
  Step(0.2);
  EXPECT_FALSE(avatar->isDead());
  EXPECT_TRUE(avatar->isInvincible());
  EXPECT_TRUE(avatar->shieldShown());
  EXPECT_TRUE(avatar->weapon()->active());
  EXPECT_FLOAT_EQ(avatar->HP(), 50);
  EXPECT_LT(Dist(avatar->transform()->position(), {1, 0, 1}), 1e-4f) << "back where it fell";
  avatar->OnHit(nullptr, 10);
  EXPECT_FLOAT_EQ(avatar->HP(), 50) << "shielded";
  EXPECT_FLOAT_EQ(avatar->hpSize().x, 0.96f);
  // The avatar came back somewhere within the last 0.2 s step, so after this one the shield has
  // had between 3.1 and 3.3 s to run out.
  Step(3.1);
  EXPECT_FALSE(avatar->isInvincible());
  EXPECT_FALSE(avatar->shieldShown());
  avatar->OnHit(nullptr, 10);
  EXPECT_FLOAT_EQ(avatar->HP(), 40);
  // The bar's width follows the health left: 40 of 50 is 0.8, so the full 0.96 shrinks to 0.768.
  EXPECT_NEAR(avatar->hpSize().x, 0.96f * 0.8f, 1e-5f);
}

TEST_F(ZombieSurvivalPiecesTest, AnyStickAboveTheThresholdGivesFullSpeedAndZeroStopsAtOnce) {
  StartMatch(PlayerCountType::OnePlayer);
  Frames(2);
  ZombieSurvivalPlayerEntity* avatar = Avatar(1);
  // The lengths run from a full push down to one barely above the threshold. Each pass starts
  // again at the origin, so x is the distance walked and must match 1.5 units a second, whatever
  // the length.
  for (float length : {1.0f, 0.01f, 2e-5f}) {
    SCOPED_TRACE(length);
    avatar->transform()->SetPosition({0, 0, 0});
    const double t0 = MatchTime();
    for (int i = 0; i < 30; ++i) {
      manager()->OnPlayerJoystickMove(1, {length, 0});
      eng.Step();
    }
    const double seconds = MatchTime() - t0;
    EXPECT_NEAR(avatar->transform()->position().x, 1.5 * seconds, 0.05);
  }
  // The avatar is still walking from the last pass. This stick is tiny but not zero, so it shows
  // that the threshold, somewhere between 1e-6 and 2e-5, decides and not a comparison with zero.
  manager()->OnPlayerJoystickMove(1, {1e-6f, 0});
  const engine::Vector3 at = avatar->transform()->position();
  Frames(5);
  EXPECT_LT(Dist(avatar->transform()->position(), at), 1e-5f) << "a stick below the threshold stands";
  // With nothing to shoot the avatar faces its stick.
  manager()->OnPlayerJoystickMove(1, {0, -1});
  // No frame is stepped between the stick and this check: the turn happens within
  // OnPlayerJoystickMove itself.
  EXPECT_NEAR(avatar->transform()->forward().z, -1, 1e-4f);
}

TEST_F(ZombieSurvivalPiecesTest, BarsOfOddSeatsSitBelowAndOfEvenSeatsAbove) {
  StartMatch(PlayerCountType::FourPlayer);
  Frames(2);
  for (int seat = 1; seat <= 4; ++seat) {
    SCOPED_TRACE(seat);
    ZombieSurvivalPlayerEntity* avatar = Avatar(seat);
    const float dz = avatar->hpBar()->position().z - avatar->transform()->position().z;
    // Seats 1 and 3 expect the bar 0.5 below the avatar in z, seats 2 and 4 the same distance
    // above.
    EXPECT_NEAR(dz, seat % 2 == 1 ? -0.5f : 0.5f, 1e-4f);
  }
}

TEST_F(ZombieSurvivalPiecesTest, ZombiesReAimEveryHalfSecondAndKeepTheirHeadingWithoutAvatars) {
  StartMatch(PlayerCountType::OnePlayer);
  ZombieSurvivalZombieEntity* zombie = OneZombie({0, 0, 4});
  Avatar(1)->transform()->SetPosition({0, 0, 0});
  // Longer than the half second between two aims, so at least one aim has seen the avatar at the
  // origin.
  Step(0.6);
  EXPECT_LT(zombie->transform()->forward().z, -0.99f) << "towards the avatar";
  // The avatar moves to its right: the zombie follows within half a second, not at once.
  Avatar(1)->transform()->SetPosition({3, 0, zombie->transform()->position().z});
  Frames(2);
  EXPECT_LT(zombie->transform()->forward().z, -0.9f);
  // Half a second is enough for one new aim. The avatar was put at the zombie's own z, so the new
  // heading is almost purely along +x.
  Step(0.5);
  EXPECT_GT(zombie->transform()->forward().x, 0.99f);
  // Without an avatar to chase (none shown) it keeps its heading.
  ZombieSurvivalPlayerData* record = manager()->Record(1);
  ZombieSurvivalPlayerEntity* kept = record->playerEntity;
  // A null playerEntity in the record stands for a seat without an avatar. The 1.1 s below would
  // cover two aims, and the pointer is put back at the end so that the record is whole again.
  record->playerEntity = nullptr;
  const engine::Vector3 heading = zombie->transform()->forward();
  Step(1.1);
  EXPECT_NEAR(zombie->transform()->forward().x, heading.x, 1e-4f);
  EXPECT_NEAR(zombie->transform()->forward().z, heading.z, 1e-4f);
  record->playerEntity = kept;
}

TEST_F(ZombieSurvivalPiecesTest, AZombieHurtsOneAvatarOnceASecondAndStillDoesWhileFading) {
  // The second argument is the number of zombies, the third their health and the last the damage
  // of one hit, which the sums below count in steps of 5.
  SetWaves({Wave(1, 2, 10, 100, 0, 1, 0.0f, 5)});
  StartMatch(PlayerCountType::TwoPlayer);
  ZombieSurvivalZombieEntity* zombie = OneZombie({0, 0, 0});
  Avatar(1)->transform()->SetPosition({0.1f, 0, 0});
  Avatar(2)->transform()->SetPosition({-0.1f, 0, 0});
  Step(0.2);
  // Both avatars are in reach and the zombie may pick either, so the losses are added up: a total
  // of 5 means one hit on one of them.
  const float lost = (50 - Avatar(1)->HP()) + (50 - Avatar(2)->HP());
  EXPECT_FLOAT_EQ(lost, 5) << "one avatar hurt";
  Step(0.6);
  EXPECT_FLOAT_EQ((50 - Avatar(1)->HP()) + (50 - Avatar(2)->HP()), 5) << "not again within the second";
  Step(0.5);
  EXPECT_FLOAT_EQ((50 - Avatar(1)->HP()) + (50 - Avatar(2)->HP()), 10);
  // Killed just before its next hit, it fades for half a second and still hurts.
  Step(0.5);
  Kill(zombie, 1);
  EXPECT_TRUE(zombie->fading());
  // It still stands in the way: a gun bullet that meets it is spent.
  const engine::Vector3 at = zombie->transform()->position();
  // The bullet belongs to seat 2 while the kill went to seat 1, so seat 2's score of 0 shows that
  // hitting a fading zombie earns nothing. The id is noted beforehand because the bullet is looked
  // up again after it is spent.
  ZombieSurvivalBulletEntity* shot = Shot(2, Kind::Gun, {at.x, 0, at.z - 0.4f});
  ASSERT_NE(shot, nullptr);
  const int shotId = shot->Id();
  Frames(3);
  EXPECT_EQ(MatchEntities::Get<ZombieSurvivalBulletEntity>(shotId), nullptr);
  EXPECT_EQ(manager()->players().at(2).score, 0);
  // Hits fall about a second apart, near 0, 1 and 2 s. The kill came at about 1.8 s, so this step
  // passes the third hit while the half-second fade is still running; the next step passes the end
  // of the fade.
  Step(0.4);
  EXPECT_FLOAT_EQ((50 - Avatar(1)->HP()) + (50 - Avatar(2)->HP()), 15);
  Step(0.2);
  EXPECT_EQ(MatchEntities::Get<ZombieSurvivalZombieEntity>(zombie->Id()), nullptr) << "hidden after the fade";
}

TEST_F(ZombieSurvivalPiecesTest, TheFirstShotComesOneIntervalAfterTheStartAtTheRowsAttack) {
  RealGun();
  // With 1000 health the zombie outlives the shots, so the gun keeps its target throughout.
  SetWaves({Wave(1, 1, 1000, 100, 0, 1, 0)});
  StartMatch(PlayerCountType::OnePlayer);
  ZombieSurvivalPlayerEntity* avatar = Avatar(1);
  EXPECT_FLOAT_EQ(avatar->weapon()->damage, 10) << "level 0: the row's Attack";
  EXPECT_FLOAT_EQ(avatar->weapon()->interval(), 0.5f);
  OneZombie(avatar->transform()->position() + engine::Vector3(0, 0, 3));
  // A weapon set up again starts its clock at 0: its first shot comes one interval later.
  avatar->weapon()->InitWeapon(avatar, Kind::Gun);
  avatar->weapon()->SetWeaponActive(true);
  // Counts the sound 13 among those recorded so far. Comparing with the count taken before the
  // wait leaves out shots fired earlier.
  auto shots = [this] { return static_cast<int>(std::count(sounds.begin(), sounds.end(), 13)); };
  const int before = shots();
  // 0.45 s is just short of the 0.5 s interval and 0.55 s just past it, while a second shot is not
  // due before 1.0 s. Exactly one new shot must be heard.
  Step(0.45);
  EXPECT_EQ(shots(), before);
  Step(0.1);
  EXPECT_EQ(shots(), before + 1);
  avatar->ChangeShootWeapon(Kind::Gun, 2);
  EXPECT_FLOAT_EQ(avatar->weapon()->damage, 14) << "2 levels of 2 more";
}

TEST_F(ZombieSurvivalPiecesTest, NoTargetInRangeFiresNothingAndTheAvatarTurnsWithItsStick) {
  RealGun();
  StartMatch(PlayerCountType::OnePlayer);
  ShowWave();
  ParkAll();
  ZombieSurvivalPlayerEntity* avatar = Avatar(1);
  // Two intervals of 0.5 s pass, so the gun has had its chances to fire and found the parked
  // zombies out of reach.
  Step(1.1);
  EXPECT_TRUE(avatar->weapon()->isNoAttack);
  EXPECT_TRUE(manager()->zombies().size() == 3u);
  manager()->OnPlayerJoystickMove(1, {1, 0});
  EXPECT_GT(avatar->transform()->forward().x, 0.99f);
  // A target in reach: the avatar faces it and keeps facing it whatever the stick says.
  ZombieSurvivalZombieEntity* zombie = manager()->zombies()[0];
  // 4.5 lies inside the gun's reach of 5. The wait of 0.55 s then covers one full interval, in
  // which the weapon finds the target.
  zombie->transform()->SetPosition(avatar->transform()->position() + engine::Vector3(0, 0, 4.5f));
  Step(0.55);
  EXPECT_FALSE(avatar->weapon()->isNoAttack);
  manager()->OnPlayerJoystickMove(1, {1, 0});
  EXPECT_GT(avatar->transform()->forward().z, 0.9f);
}

TEST_F(ZombieSurvivalPiecesTest, AGunBulletHurtsOneOfTwoZombiesItMeetsInOneStep) {
  SetWaves({Wave(1, 3, 100, 100, 0, 1, 0)});
  StartMatch(PlayerCountType::OnePlayer);
  ShowWave();
  ParkAll();
  auto zombies = manager()->zombies();
  // Both zombies share one spot, so the bullet touches them in the same step. Which one it hurts
  // is left open, hence the sum: 100 + 100 - 1 = 199.
  zombies[0]->transform()->SetPosition({-3, 0, -4});
  zombies[1]->transform()->SetPosition({-3, 0, -4});
  Shot(2, Kind::Gun, {-3, 0, -4.4f});
  Frames(3);
  const float a = zombies[0]->HP(), b = zombies[1]->HP();
  EXPECT_FLOAT_EQ(a + b, 199) << a << " " << b;
}

TEST_F(ZombieSurvivalPiecesTest, ALaserHitsAtMostTenAndARocketsBlastLastsOneSecond) {
  std::vector<std::string> rows{Wave(1, 12, 100, 100, 0, 1, 0)};
  SetWaves(rows);
  StartMatch(PlayerCountType::OnePlayer);
  ShowWave();
  ParkAll();
  auto zombies = manager()->zombies();
  ASSERT_EQ(zombies.size(), 12u);
  // Twelve zombies stand in the beam's line, from z = -4.5 to -4.5 + 11 * 0.4 = -0.1. That is two
  // more than the beam may hit, so the limit and not the number of targets decides.
  for (size_t i = 0; i < zombies.size(); ++i) zombies[i]->transform()->SetPosition({-3, 0, -4.5f + 0.4f * i});
  ZombieSurvivalBulletEntity* laser = Shot(1, Kind::LaserGun, {-3, 0, -5});
  auto* beam = dynamic_cast<ZombieSurvivalLaserBullet*>(laser->script());
  ASSERT_NE(beam, nullptr);
  Step(0.7);
  int hurt = 0;
  for (ZombieSurvivalZombieEntity* zombie : zombies) hurt += zombie->HP() < 100 ? 1 : 0;
  EXPECT_EQ(hurt, 10);
  EXPECT_EQ(beam->hits(), 10);

  ParkAll();
  zombies[0]->transform()->SetPosition({2, 0, 2});
  ZombieSurvivalBulletEntity* rocket = Shot(1, Kind::RocketLauncher, {2, 0, 1.5f});
  auto* shell = dynamic_cast<ZombieSurvivalRocketBullet*>(rocket->script());
  ASSERT_NE(shell, nullptr);
  const float narrow = shell->radius();
  ASSERT_TRUE(StepUntil([shell] { return shell->exploded(); }, 1));
  const double blast = MatchTime();
  // The explosion triples the shell's radius and stops it where it is, so the blast stays in place
  // for its second.
  EXPECT_NEAR(shell->radius(), narrow * 3, 1e-5f);
  EXPECT_FLOAT_EQ(shell->speed(), 0);
  ASSERT_TRUE(StepUntil([shell] { return !shell->isActive(); }, 2));
  // The end of the blast is noticed at a step and not between two, so the measured second gets a
  // small tolerance.
  EXPECT_NEAR(MatchTime() - blast, 1.0, 0.04);
}

TEST_F(ZombieSurvivalPiecesTest, AKillByAProjectileWithoutEntityGoesToSeatOne) {
  SetWaves({Wave(1, 2, 10, 100, 0, 1, 0)});
  StartMatch(PlayerCountType::TwoPlayer);
  ShowWave();
  ParkAll();
  ZombieSurvivalBulletEntity* shot = Shot(2);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->script()->GetPlayerIndex(), 2);
  // Without its entity the projectile no longer knows its seat and GetPlayerIndex falls back to 1.
  // The shot came from seat 2, so the point going to seat 1 can come only from that fallback.
  shot->script()->bulletEntity = nullptr;
  EXPECT_EQ(shot->script()->GetPlayerIndex(), 1);
  manager()->zombies()[0]->OnHit(shot, 100);
  EXPECT_EQ(manager()->players().at(1).score, 1);
  EXPECT_EQ(manager()->players().at(2).score, 0);
}

TEST_F(ZombieSurvivalPiecesTest, TargetQueriesAndProjectileKinds) {
  SetWaves({Wave(1, 2, 10, 100, 0, 1, 0)});
  StartMatch(PlayerCountType::TwoPlayer);
  ShowWave();
  ParkAll();
  auto zombies = manager()->zombies();
  zombies[0]->transform()->SetPosition({2, 0, 0});
  zombies[1]->transform()->SetPosition({-1, 0, 0});
  // The zombies are 2 and 1 away, so the second is the nearest. With a range of 1 it is no longer
  // found, as the distance must be strictly smaller.
  EXPECT_EQ(manager()->GetNearZombieOrBox({0, 0, 0}, 5), zombies[1]->transform());
  EXPECT_EQ(manager()->GetNearZombieOrBox({0, 0, 0}, 1), nullptr) << "exactly at the range is not in it";
  Avatar(1)->transform()->SetPosition({0, 0, 3});
  Avatar(2)->transform()->SetPosition({0, 0, -1});
  EXPECT_EQ(manager()->GetNearPlayer({0, 0, 0}), Avatar(2));
  EXPECT_EQ(manager()->GetFarPlayer({0, 0, 0}), Avatar(1));
  // Both avatars are now exactly 1 away from the origin.
  Avatar(1)->transform()->SetPosition({0, 0, 1});
  EXPECT_EQ(manager()->GetNearPlayer({0, 0, 0}), Avatar(1)) << "a tie keeps the lower seat";
  EXPECT_EQ(manager()->GetPlayerEntitys().size(), 2u);
  for (int kind : {4, 5, 6, 7}) {
    SCOPED_TRACE(kind);
    engine::GameObject* muzzle = engine::GameObject::Create("Muzzle");
    // For these kinds CreateBullet returns a non-zero id although no entity stands behind it, so
    // an id alone does not prove that there is a projectile to look up.
    const int id = manager()->CreateBullet(muzzle->transform(), 1, static_cast<Kind>(kind), 1);
    engine::GameObject::Destroy(muzzle);
    EXPECT_NE(id, 0);
    EXPECT_EQ(entities->GetEntity(id), nullptr) << "nothing shown";
  }
  std::vector<engine::Vector3> points;
  ZombieSurvivalManager::GetRadomScenePositions(50, points);
  ASSERT_EQ(points.size(), 50u);
  // The points are random, so the test checks their number and that they stay within 3 of the
  // centre in x and 5 in z.
  for (const engine::Vector3& p : points) EXPECT_TRUE(std::abs(p.x) <= 3 && std::abs(p.z) <= 5);
}

TEST_F(ZombieSurvivalPiecesTest, AWeaponRowWithoutAPositiveIntervalFiresAtTheBuiltInOne) {
  // One interval is zero and the other negative; both must give way to the tuning's fallback,
  // while the rest of the row, such as the rocket's attack of 30, still counts.
  SetWeapons({"1\tGun\t10\t5\t0\t2", "2\tRocket\t30\t6\t-1\t6"});
  StartMatch(PlayerCountType::OnePlayer);
  ZombieSurvivalPlayerEntity* avatar = Avatar(1);
  EXPECT_FLOAT_EQ(avatar->weapon()->interval(), manager()->tuning().fallbackShootInterval);
  avatar->ChangeShootWeapon(Kind::RocketLauncher, 0);
  EXPECT_FLOAT_EQ(avatar->weapon()->interval(), manager()->tuning().fallbackShootInterval);
  EXPECT_FLOAT_EQ(avatar->weapon()->damage, 30);
  // A kind without a row keeps the tuning it had.
  avatar->ChangeShootWeapon(Kind::IceLance, 3);
  // The weapon's kind changes even without a row, but its damage stays at the rocket's 30 and the
  // 3 levels add nothing.
  EXPECT_EQ(avatar->weapon()->weaponType, Kind::IceLance);
  EXPECT_FLOAT_EQ(avatar->weapon()->damage, 30);
}

TEST(ZombieSurvivalTuningTest, AMalformedOrUnusableFileKeepsTheBuiltInValues) {
  const ZombieSurvivalTuning builtIn;
  // The first text is not JSON at all; the others can be read but hold values that Parse refuses.
  // The same four fields are checked after each text, so a refused file must not leave part of
  // itself behind.
  for (const char* text : {"{ not json", R"({"gunSpeed": -4})", R"({"rocketLifetime": 0.5})",
                           R"({"playerSpawnPoints": [{"position": [0, 0, 0]}]})", R"({"maxZombiesPerWave": 1e9})"}) {
    SCOPED_TRACE(text);
    ZombieSurvivalTuning tuning;
    std::string error;
    EXPECT_FALSE(tuning.Parse(text, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FLOAT_EQ(tuning.gunSpeed, builtIn.gunSpeed);
    EXPECT_FLOAT_EQ(tuning.rocketLifetime, builtIn.rocketLifetime);
    EXPECT_EQ(tuning.playerSpawnPoints.size(), 4u);
    EXPECT_EQ(tuning.maxZombiesPerWave, builtIn.maxZombiesPerWave);
  }
  ZombieSurvivalTuning tuning;
  // The error argument may be left out.
  EXPECT_TRUE(tuning.Parse(R"({"gunSpeed": 12})"));
  EXPECT_FLOAT_EQ(tuning.gunSpeed, 12);
}

}  // namespace
}  // namespace Vorn::Main
