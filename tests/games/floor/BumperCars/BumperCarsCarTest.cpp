#include <string>
#include <vector>

#include "BumperCarsFixture.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "games/floor/BumperCars/BumperCarsAI.h"
#include "games/floor/BumperCars/BumperCarsHpItem.h"

namespace Vorn::Main {

namespace {

class BumperCar : public BumperCarsFixture {
 protected:
  // Effects of that name shown now.
  int Effects(const std::string& name) const {
    int n = 0;
    for (engine::EntityLogic* e : entities->GetAllLoadedEntities()) {
      n += e->EntityAssetName().find(name) != std::string::npos;
    }
    return n;
  }
  std::string Look(int seat) const {
    engine::SpriteRenderer* renderer = Car(seat)->spriteRenderer();
    return renderer->sprite() ? renderer->sprite()->name() : "";
  }
  // A wall of the arena, or its floor.
  engine::Collider* Arena(const std::string& name) const {
    engine::Transform* arena = manager()->transform()->Find("Arena");
    engine::Transform* piece = arena != nullptr ? arena->Find(name) : nullptr;
    return piece != nullptr ? piece->gameObject()->GetComponent<engine::Collider>() : nullptr;
  }
};

}  // namespace

TEST_F(BumperCar, AStrikeTakesThePartsHpAndSlowsTheStruckCar) {
  struct Case {
    const char* part;
    int hp;
    float speedKept;
  };
  for (Case c : {Case{"Body", 14, 0.5f}, Case{"Tail", 17, 0}, Case{"Head", 19, 0.1f}}) {
    SCOPED_TRACE(c.part);
    StartMatch(PlayerCountType::TwoPlayer);
    Car(2)->steering().currentSpeed = 4;
    Strike(1, 2, c.part);
    EXPECT_EQ(Car(2)->HP(), c.hp);
    EXPECT_FLOAT_EQ(Car(2)->steering().currentSpeed, 4 * c.speedKept);
    EXPECT_EQ(Car(1)->HP(), 20);
    EXPECT_EQ(manager()->collisonIndex, 1);
    gaming->ExitGame();
  }
  StartMatch(PlayerCountType::TwoPlayer);
  EXPECT_FALSE(Car(2)->TakeDamage("Wheel"));  // another part: no HP, but the car stops
  EXPECT_EQ(Car(2)->HP(), 20);
  EXPECT_EQ(Car(2)->steering().currentSpeed, 0);
  Strike(1, 2, "Bumper");  // the other car's trigger is no part of it
  EXPECT_EQ(manager()->collisonIndex, 0);
}

TEST_F(BumperCar, DamageLooksOnlyWorsenAndHeavyDamageSmokes) {
  StartMatch(PlayerCountType::TwoPlayer);
  EXPECT_EQ(Look(2), "player2_1");
  EXPECT_FALSE(Car(2)->dust()->isPlaying());
  Strike(1, 2, "Body");  // 14: not yet below the light-damage mark
  EXPECT_EQ(Car(2)->GetBumperCarsState(), BumperCarsState::None);
  Strike(1, 2, "Head");  // 13
  EXPECT_EQ(Car(2)->GetBumperCarsState(), BumperCarsState::Slight);
  EXPECT_EQ(Look(2), "player2_2");
  Strike(1, 2, "Body");  // 7: still light
  EXPECT_EQ(Car(2)->GetBumperCarsState(), BumperCarsState::Slight);
  Strike(1, 2, "Head");  // 6
  EXPECT_EQ(Car(2)->GetBumperCarsState(), BumperCarsState::Serious);
  EXPECT_EQ(Look(2), "player2_3");
  EXPECT_TRUE(Car(2)->dust()->isPlaying());
}

TEST_F(BumperCar, TeamMatesTakeNoHpButSeatOnesStrikesStillCount) {
  StartMatch(PlayerCountType::TwoPlayerVsTwoPlayer);
  Strike(1, 3, "Body");
  Strike(3, 1, "Body");
  EXPECT_EQ(Car(3)->HP(), 20);
  EXPECT_EQ(Car(1)->HP(), 20);
  EXPECT_EQ(manager()->collisonIndex, 1);  // seat 3's strike is not seat 1's
  Strike(1, 2, "Tail");
  Strike(1, 3, "Head");
  EXPECT_EQ(Car(2)->HP(), 17);
  EXPECT_EQ(manager()->collisonIndex, 3);
  EXPECT_EQ(manager()->collisionPlayers().at(1), (std::vector<int>{3, 2}));
  EXPECT_EQ(manager()->collisionPlayers().count(3), 0u);
}

TEST_F(BumperCar, ABodyStrikeAtSixHpOrLessExplodesTheCarOnce) {
  StartMatch(PlayerCountType::FourPlayer);
  Car(3)->SetHP(6);
  Strike(1, 3, "Body");
  EXPECT_TRUE(Car(3)->isDeath());
  EXPECT_EQ(Car(3)->HP(), 0);
  EXPECT_FALSE(Car(3)->gameObject()->activeSelf());
  EXPECT_EQ(Effects(BumperCarsManager::explosionEffectName), 1);
  EXPECT_EQ(Count(33), 1);
  EXPECT_EQ(manager()->killEnemy, 1);
  BumperCarsHpItem* bar = View()->Item(3);
  EXPECT_EQ(bar->hpRect()->sizeDelta().x, 0);
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  EXPECT_EQ(manager()->removeList(), std::vector<int>{3});
  // An out car strikes nothing, and going out again changes nothing.
  Strike(3, 2, "Body");
  EXPECT_EQ(Car(2)->HP(), 20);
  Car(3)->Death();
  EXPECT_EQ(Effects(BumperCarsManager::explosionEffectName), 1);
  EXPECT_EQ(Count(33), 1);
  EXPECT_TRUE(manager()->IsGaming());
}

TEST_F(BumperCar, ContactsWithCarsSparkAndBounceContactsWithTheArenaDoNot) {
  StartMatch(PlayerCountType::TwoPlayer);
  const float mass = Car(1)->rig()->mass();
  const engine::Vector3 at = Car(1)->transform()->position();
  // Never steered: the gentle bounce, straight away from the contact point.
  Contact(1, Part(2, "Head"), at + engine::Vector3(1, 0, 0));
  EXPECT_NEAR(Car(1)->rig()->velocity().x, -BumperCarsPlayerEntity::restingBounce / mass, 1e-4f);
  EXPECT_NEAR(Car(1)->rig()->velocity().z, 0, 1e-4f);
  EXPECT_EQ(Count(32), 1);
  EXPECT_EQ(Effects(BumperCarsManager::sparkEffectName), 1);
  // Steered: the full bounce.
  Steer(1, {0, 1});
  const engine::Vector3 before = Car(1)->rig()->velocity();
  Contact(1, Part(2, "Body"), Car(1)->transform()->position() + engine::Vector3(0, 0, 1));
  EXPECT_NEAR(Car(1)->rig()->velocity().z - before.z, -static_cast<float>(manager()->tuning().hitForce) / mass, 1e-3f);
  EXPECT_EQ(Count(32), 2);
  EXPECT_EQ(Effects(BumperCarsManager::sparkEffectName), 1);  // sparks at most every 0.2 s

  const engine::Vector3 velocity = Car(1)->rig()->velocity();
  for (const char* name : {BumperCarsPlayerEntity::wallName, BumperCarsPlayerEntity::floorName}) {
    ASSERT_NE(Arena(name), nullptr) << name;
    Contact(1, Arena(name), at + engine::Vector3(-1, 0, 0));
  }
  EXPECT_EQ(Car(1)->rig()->velocity(), velocity);
  EXPECT_EQ(Count(32), 2);
}

TEST_F(BumperCar, AContactWithAnotherCarSendsTheDriverLookingForATarget) {
  StartMatch(PlayerCountType::OnePlayer, GameAIType::Hard, 2);
  eng.Step();
  BumperCarsAI* driver = Car(2)->ai();
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(driver->state(), BumperCarsAI::BumperCarsAIState::Attack);
  Contact(2, Arena(BumperCarsPlayerEntity::wallName), Car(2)->transform()->position());
  EXPECT_EQ(driver->state(), BumperCarsAI::BumperCarsAIState::Attack);
  Contact(2, Part(3, "Tail"), Car(2)->transform()->position());
  EXPECT_EQ(driver->state(), BumperCarsAI::BumperCarsAIState::Find);
}

// Computer cars take their level's share of the top speed and acceleration; a person's car keeps
// the car's own, also when its pooled object drove a computer seat in the match before.
TEST_F(BumperCar, ComputerCarsDriveAtTheirLevelsSpeedAndPeoplesCarsAtTheCarsOwn) {
  for (GameAIType level : {GameAIType::Easy, GameAIType::Hard, GameAIType::NotAI}) {
    SCOPED_TRACE(static_cast<int>(level));
    if (level == GameAIType::NotAI)
      StartMatch(PlayerCountType::FourPlayer);
    else
      StartMatch(PlayerCountType::OnePlayer, level, 3);
    const BumperCarsTuning& t = manager()->tuning();
    const float share = level == GameAIType::NotAI ? 1 : t.aiSpeedScale[static_cast<size_t>(level) - 1];
    EXPECT_FLOAT_EQ(Car(1)->steering().maxSpeed, t.maxSpeed);
    EXPECT_FLOAT_EQ(Car(1)->steering().acceleration, t.acceleration);
    for (int seat = 2; seat <= 4; ++seat) {
      EXPECT_FLOAT_EQ(Car(seat)->steering().maxSpeed, t.maxSpeed * share) << seat;
      EXPECT_FLOAT_EQ(Car(seat)->steering().acceleration, t.acceleration * share) << seat;
    }
    gaming->ExitGame();
  }
  // The packaged levels differ: Easy overshoots at a faster pace, Hard turns in tighter.
  const BumperCarsTuning t = BumperCarsTuning::Load();
  EXPECT_GT(t.aiSpeedScale[0], t.aiSpeedScale[1]);
  EXPECT_GT(t.aiSpeedScale[1], t.aiSpeedScale[2]);
}

TEST_F(BumperCar, CarsDrivenIntoEachOtherStrikeThroughTheirTriggers) {
  StartMatch(PlayerCountType::TwoPlayer);
  // Seat 1 (bottom right) drives up at seat 2's side, which stands still at the top left.
  Car(2)->transform()->SetPosition({Car(1)->transform()->position().x, 0, 1.5f});
  Car(2)->transform()->SetRotation(engine::Quat::Euler(0, 90, 0));
  eng.Step();
  ASSERT_TRUE(StepUntil(
      [this] {
        Steer(1, {0, 1});
        return Car(2)->HP() < 20;
      },
      4));
  EXPECT_EQ(Car(2)->HP(), 14);  // rammed in the body
  EXPECT_EQ(manager()->collisonIndex, 1);
  EXPECT_EQ(manager()->collisionPlayers().at(1), std::vector<int>{2});
  StepToMatchTime(MatchTime() + 0.1);
  EXPECT_GT(Count(32), 0);  // the crash was heard
}

}  // namespace Vorn::Main
