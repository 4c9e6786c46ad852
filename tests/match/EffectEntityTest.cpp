/*
 * Checks how effects and entities are shown, delayed, attached, hidden and hosted by a form, using
 * a real engine and templates built in code. The fixture creates the framework object with its
 * components and groups and registers two asset builders, since showing an entity needs both its
 * group and its asset. Each test then shows entities through EntityExtension or the entity
 * component, steps the engine where time matters, and reads the resulting objects back by id.
 */
#include <gtest/gtest.h>

#include "engine/app/EntityComponent.h"
#include "engine/app/EventComponent.h"
#include "engine/app/UIComponent.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/Entity.h"
#include "match/AttachEntityUI.h"
#include "match/EffectCreater.h"
#include "match/EntityExtension.h"
#include "match/GamingComponent.h"
#include "match/ParticleDelayEntity.h"
#include "match/ParticleEntityData.h"
#include "match/UIEntity.h"
#include "match/UIEntityData.h"

namespace Vorn::Main {
namespace {

// GoogleTest builds a new fixture for each test, so the engine and the component pointers are
// fresh every time, while the asset registry is shared by the whole process.
class EffectEntityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* fw = engine::GameObject::Create("Framework");
    fw->AddComponent<engine::EventComponent>();
    entities = fw->AddComponent<engine::EntityComponent>();
    entities->AddEntityGroup("Effect");
    entities->AddEntityGroup("Game");
    services = &fw->AddComponent<GamingComponent>()->services();
    services->wiring.entity = entities;
    // A short burst whose template asks for gravity 2 and loops.
    engine::AssetRegistry::Get().RegisterBuilder(EntityExtension::EffectAssetPath("Hit"), [](engine::Transform* p) {
      engine::GameObject* go = engine::GameObject::Create("Hit", p);
      auto* ps = go->AddComponent<engine::ParticleSystem>();
      // Particles can be alive for at most about 0.5 + 0.3 = 0.8 s when the effect does not loop;
      // the step times in the tests are chosen around this.
      ps->main.duration = 0.5f;
      ps->main.startLifetime = 0.3f;
      ps->main.gravityModifier = 2;
      return go;
    });
    engine::AssetRegistry::Get().RegisterBuilder(kOwner, [](engine::Transform* p) {
      engine::GameObject* go = engine::GameObject::Create("Owner", p);
      go->AddComponent<Vorn::Entity>();
      return go;
    });
  }
  void TearDown() override {
    // The registry outlives the fixture, so builders left in it would still be there for later
    // tests.
    engine::AssetRegistry::Get().UnregisterBuilder(EntityExtension::EffectAssetPath("Hit"));
    engine::AssetRegistry::Get().UnregisterBuilder(kOwner);
    eng.DestroyAllObjects();
  }
  // The id must belong to a shown entity, as the result of the lookup is used without a test for
  // null.
  engine::ParticleSystem* ParticlesOf(int id) {
    return entities->GetEntity(id)->gameObject()->GetComponent<engine::ParticleSystem>();
  }

  static constexpr const char* kOwner = "Assets/GameMain/VResources/Entity/TestOwner.tpl";
  engine::Engine eng;
  engine::EntityComponent* entities = nullptr;
  MatchServices* services = nullptr;
};

TEST_F(EffectEntityTest, EffectsTakeDecreasingIdsAndAShortOneHidesItselfWhenItStops) {
  int a = EntityExtension::ShowEffect(entities, "Hit", {1, 2, 3}, engine::Quat::Identity(), false);
  int b = EntityExtension::ShowEffect(entities, "Hit", {0, 0, 0}, engine::Quat::Identity(), true);
  // Only the sign and the difference are checked, not exact ids, so the test does not depend on
  // how many ids were handed out earlier in the process.
  EXPECT_LT(a, 0);
  EXPECT_EQ(b, a - 1);
  ASSERT_TRUE(entities->HasEntity(a));
  EXPECT_EQ(entities->GetEntity(a)->entityGroup()->Name(), "Effect");
  EXPECT_EQ(entities->GetEntity(a)->CachedTransform()->localPosition(), engine::Vector3(1, 2, 3));
  // The template never sets loop itself, so the two effects can only differ through the last
  // argument of ShowEffect.
  EXPECT_FALSE(ParticlesOf(a)->main.loop);
  EXPECT_TRUE(ParticlesOf(b)->main.loop);
  // Two seconds is well past the 0.8 s that the burst can last, so the effect that does not loop
  // must have hidden itself by then.
  eng.StepSeconds(2);
  EXPECT_FALSE(entities->HasEntity(a));
  EXPECT_TRUE(entities->HasEntity(b));  // a looping effect stays until its owner hides it
}

TEST_F(EffectEntityTest, ScaledEffectWithoutGravityClearsTheTemplatesGravity) {
  // This overload takes no gravity and must write 0 over the template's 2. The next call passes
  // 0.5 before the loop flag and must get exactly that.
  int plain = EntityExtension::ShowEffect(entities, "Hit", {0, 0, 0}, engine::Quat::Identity(), {2, 2, 2}, true);
  int heavy = EntityExtension::ShowEffect(entities, "Hit", {0, 0, 0}, engine::Quat::Identity(), {1, 1, 1}, 0.5f, true);
  EXPECT_FLOAT_EQ(ParticlesOf(plain)->main.gravityModifier, 0);
  EXPECT_EQ(entities->GetEntity(plain)->CachedTransform()->localScale(), engine::Vector3(2, 2, 2));
  EXPECT_FLOAT_EQ(ParticlesOf(heavy)->main.gravityModifier, 0.5f);
}

TEST_F(EffectEntityTest, DelayedEffectAppearsOnceItsDelayHasPassed) {
  int id =
      EntityExtension::ShowDelayEffect(entities, "Hit", {0, 0, 0}, engine::Quat::Identity(), {1, 1, 1}, 0.5f, true);
  // The entity is registered at once and its object exists but is inactive, which is why it can be
  // looked up during the delay.
  engine::GameObject* go = entities->GetEntity(id)->gameObject();
  EXPECT_FALSE(go->activeSelf());
  // Engine time, not wall time, is measured. The loop below also ends at 2 s, so an effect that
  // never appears fails the checks instead of hanging the test.
  double shownAt = eng.time().time;
  while (!go->activeSelf() && eng.time().time < 2) eng.Step();
  double waited = eng.time().time - shownAt;
  // Counted down in single precision frame by frame: visible at the frame that reaches 0.5 s or
  // the next one, never earlier.
  EXPECT_GE(waited, 0.5 - 1e-6);
  // The margin of 1.5 / 60 = 0.025 s admits 31 frames of 1/60 s (0.517 s) but not 32 (0.533 s).
  EXPECT_LT(waited, 0.5 + 1.5 / 60);
}

TEST_F(EffectEntityTest, ChildEffectMovesWithItsParent) {
  ASSERT_TRUE(
      entities->ShowEntity<Vorn::Entity>(100, kOwner, "Game", EntityData::Of(std::make_shared<ParticleEntityData>())));
  // The parent with id 100 has to be shown before this call, because the child is attached to it
  // by id.
  int id = EntityExtension::ShowChildEffect(entities, "Hit", 100, {0, 1, 0}, engine::Quat::Identity(), true);
  EXPECT_EQ(entities->GetParentEntity(id), entities->GetEntity(100));
  // The parent moves only after the child is attached, so the child's world x of 5 shows that it
  // follows and was not merely placed there.
  entities->GetEntity(100)->CachedTransform()->SetPosition({5, 0, 0});
  EXPECT_NEAR(entities->GetEntity(id)->CachedTransform()->position().x, 5, 1e-4);
}

TEST_F(EffectEntityTest, ShowEntityWithoutDataOrRowWarnsAndGivesZero) {
  std::vector<std::string> warnings;
  // The callback writes to the local list by reference, so it has to be unsubscribed before this
  // test returns.
  int sub = engine::Log::Subscribe([&](engine::LogLevel level, const std::string& message, const std::string&) {
    if (level == engine::LogLevel::Warning) warnings.push_back(message);
  });
  EXPECT_EQ(EntityExtension::ShowEntity(entities, typeid(Vorn::Entity),
                                        engine::EntityComponent::FactoryOf<Vorn::Entity>(), "Game", 0, nullptr),
            0);
  auto data = std::make_shared<ParticleEntityData>();
  // The data is valid now, but no asset name lookup has been wired yet, so this call fails at the
  // next stage and gives the second warning.
  data->SetEntityId(7);
  EXPECT_EQ(EntityExtension::ShowEntity(entities, typeid(Vorn::Entity),
                                        engine::EntityComponent::FactoryOf<Vorn::Entity>(), "Game", 0, data),
            0);
  engine::Log::Unsubscribe(sub);
  // Comparing the whole list also proves that each failed call warns exactly once and in this
  // order.
  EXPECT_EQ(warnings, (std::vector<std::string>{"Data is invalid.", "Can not load entity id '0' from data table."}));
  // With a lookup in place the same call succeeds and returns the data's own id, 7. The short name
  // has to lead to the path in kOwner, where the builder is registered.
  services->wiring.entityAssetName = [](int) { return std::optional<std::string>("Entity/TestOwner"); };
  EXPECT_EQ(EntityExtension::ShowEntity(entities, typeid(Vorn::Entity),
                                        engine::EntityComponent::FactoryOf<Vorn::Entity>(), "Game", 0, data),
            7);
  EXPECT_NE(EntityExtension::GetGameEntity(entities, 7), nullptr);
  EXPECT_EQ(EntityExtension::GetGameEntity(entities, 8), nullptr);
}

TEST_F(EffectEntityTest, EffectCreaterShowsAnEffectEveryInterval) {
  engine::GameObject* spawner = engine::GameObject::Create("Spawner");
  auto* creater = spawner->AddComponent<EffectCreater>();
  creater->effectName = "Hit";
  creater->intervalTime = 0.5f;
  int before = entities->EntityCount();
  // Effects are due at 0.5 s and 1.0 s; the extra 0.05 s keeps rounding from losing the second,
  // and the third is not due until 1.5 s. The first can last until about 1.3 s, so both are still
  // counted. An effect shown right at the start would make three.
  eng.StepSeconds(1.05);
  EXPECT_EQ(entities->EntityCount() - before, 2);
}

// An entity hosted by a form draws above it while hosted and goes back to its own order when the
// form clears it.
TEST_F(EffectEntityTest, HostedEntityTakesTheFormsOrderUntilItIsDespawned) {
  const char* kHost = "Assets/GameMain/VResources/UI/TestHost.tpl";
  const char* kBadge = "Assets/GameMain/VResources/Entity/TestBadge.tpl";
  engine::AssetRegistry::Get().RegisterBuilder(kHost, [](engine::Transform* p) {
    engine::GameObject* go = engine::RectTransform::CreateObject("Host", p)->gameObject();
    go->AddComponent<engine::Canvas>()->SetSortingOrder(300);
    go->AddComponent<AttachEntityUI>();
    return go;
  });
  engine::AssetRegistry::Get().RegisterBuilder(kBadge, [](engine::Transform* p) {
    engine::GameObject* go = engine::RectTransform::CreateObject("Badge", p)->gameObject();
    go->AddComponent<engine::ParticleSystemRenderer>()->sortingOrder = 2;
    go->AddComponent<UIEntity>();
    return go;
  });
  auto* ui = entities->gameObject()->AddComponent<engine::UIComponent>();
  ui->AddUIGroup("Main", 1);
  int serial = ui->OpenUIForm(kHost, "Main");
  // The cast gives null when the form did not open or its logic is of another type, so the
  // assertion below covers both.
  auto* host = dynamic_cast<AttachEntityUI*>(ui->GetUIForm(serial));
  ASSERT_NE(host, nullptr);

  // The data carries the host to the entity and supplies its id, which is negative like those of
  // effects.
  auto data = std::make_shared<UIEntityData>(host, 1);
  int id = data->Id();
  EXPECT_LT(id, 0);
  ASSERT_TRUE(entities->ShowEntity<UIEntity>(id, kBadge, "Game", EntityData::Of(data)));
  auto* badge = dynamic_cast<UIEntity*>(entities->GetEntity(id));
  EXPECT_EQ(badge->transform()->parent(), host->rectTransform());
  // The form's canvas stands at its template order plus its group's and place's depth.
  const int hostOrder = host->gameObject()->GetComponent<engine::Canvas>()->sortingOrder();
  // 300 comes from the host template and the rest from the group and the form's place in it.
  // Checking the sum first makes the expected badge order concrete: 10400 + 2 = 10402.
  EXPECT_EQ(hostOrder, 300 + 10000 + 100);
  EXPECT_EQ(badge->ParticleRenderers[0]->sortingOrder, hostOrder + 2);
  EXPECT_EQ(host->AttachEntity(), (std::vector<UIEntity*>{badge}));

  // Leaving the form must undo the hosting completely: the entity is hidden, the renderer returns
  // from 10402 to its own 2, the stored change goes back to 0 and the host's list is emptied.
  host->Exit();
  EXPECT_FALSE(entities->HasEntity(id));
  // The badge pointer is still used after its entity was hidden, with no frame stepped in between,
  // so hiding must not destroy the object on the spot.
  EXPECT_EQ(badge->ParticleRenderers[0]->sortingOrder, 2);
  EXPECT_EQ(badge->changeOrder, 0);
  EXPECT_TRUE(host->AttachEntity().empty());
  EXPECT_FALSE(ui->HasUIForm(serial));
  // These two builders belong to this test alone; TearDown removes only the pair registered in
  // SetUp.
  engine::AssetRegistry::Get().UnregisterBuilder(kHost);
  engine::AssetRegistry::Get().UnregisterBuilder(kBadge);
}

}  // namespace
}  // namespace Vorn::Main
