/*
 * Shows, hides and attaches entities through the entity component and checks the calls their logic
 * receives, the reuse of instances and the events that follow. Showing and hiding finish inside
 * the call, including nested calls made from a logic's own OnShow or OnHide, while the matching
 * events wait for the next engine step. The fixture registers builders for two assets and collects
 * event ids in lists, so the order of those lists is the order in which operations completed.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/app/EntityComponent.h"
#include "engine/app/EventComponent.h"
#include "engine/app/HideEntityCompleteEventArgs.h"
#include "engine/app/ShowEntityFailureEventArgs.h"
#include "engine/app/ShowEntitySuccessEventArgs.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

const char* kBall = "Assets/GameMain/VResources/Entity/TestBall.prefab";
const char* kBox = "Assets/GameMain/VResources/Entity/TestBox.prefab";

// Counts its calls and logs attachments with the other entity's id, so a test can tell a reused
// instance from a new one and see which side of an attachment was told.
struct CountingEntity : EntityLogic {
  int inits = 0, shows = 0, hides = 0, updates = 0;
  bool sawActiveChild = false;
  std::vector<std::string> log;
  std::any lastData;
  void OnInit(const std::any&) override {
    ++inits;
    // Recorded during OnInit because the object's state at that moment cannot be seen after
    // ShowEntity has returned.
    sawActiveChild = gameObject()->GetComponentInChildren<Transform>() != nullptr;
  }
  void OnShow(const std::any& d) override {
    ++shows;
    lastData = d;
  }
  void OnHide(bool, const std::any&) override { ++hides; }
  void OnUpdate(float, float) override { ++updates; }
  void OnAttached(EntityLogic* c, Transform*, const std::any&) override {
    log.push_back("attached " + std::to_string(c->Id()));
  }
  void OnDetached(EntityLogic* c, const std::any&) override { log.push_back("detached " + std::to_string(c->Id())); }
  void OnAttachTo(EntityLogic* p, Transform* t, const std::any&) override {
    log.push_back("attachTo " + std::to_string(p->Id()) + " " + t->gameObject()->name());
  }
};
struct OtherEntity : EntityLogic {};

class EntityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* fw = GameObject::Create("Framework");
    events = fw->AddComponent<EventComponent>();
    entities = fw->AddComponent<EntityComponent>();
    entities->AddEntityGroup("Game");
    // Counts the instances really built, which is how reuse is told from a new build. Hand is the
    // child that the attach test names as its path.
    AssetRegistry::Get().RegisterBuilder(kBall, [this](Transform* parent) {
      ++builds;
      GameObject* go = GameObject::Create("Ball", parent);
      GameObject::Create("Hand", go->transform());
      return go;
    });
    AssetRegistry::Get().RegisterBuilder(kBox, [](Transform* parent) { return GameObject::Create("Box", parent); });
    events->Subscribe(ShowEntitySuccessEventArgs::EventId(), this, "ok", [this](void*, const GameEventArgs& e) {
      shown.push_back(static_cast<const ShowEntitySuccessEventArgs&>(e).EntityId);
    });
    events->Subscribe(ShowEntityFailureEventArgs::EventId(), this, "fail", [this](void*, const GameEventArgs& e) {
      auto& f = static_cast<const ShowEntityFailureEventArgs&>(e);
      failed.push_back(f.EntityId);
      // Each failure overwrites the one before, so after several only the last one's user data is
      // left.
      failedData = f.UserData;
    });
    events->Subscribe(HideEntityCompleteEventArgs::EventId(), this, "hide", [this](void*, const GameEventArgs& e) {
      hidden.push_back(static_cast<const HideEntityCompleteEventArgs&>(e).EntityId);
    });
  }
  void TearDown() override {
    // The registry outlives the fixture, and the ball's builder holds a pointer to the fixture, so
    // it must not stay registered after the test.
    AssetRegistry::Get().UnregisterBuilder(kBall);
    AssetRegistry::Get().UnregisterBuilder(kBox);
    eng.DestroyAllObjects();
  }
  Engine eng;
  EventComponent* events = nullptr;
  EntityComponent* entities = nullptr;
  int builds = 0;
  std::vector<int> shown, failed, hidden;
  std::any failedData;
};

TEST_F(EntityTest, ShowCompletesInTheCallAndInstanceIsReusedAfterHide) {
  ASSERT_TRUE(entities->ShowEntity<CountingEntity>(-1, kBall, "Game", std::any(42)));
  auto* e = static_cast<CountingEntity*>(entities->GetEntity(-1));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->inits, 1);
  EXPECT_TRUE(e->sawActiveChild);  // initialised while active
  EXPECT_EQ(e->shows, 1);
  EXPECT_EQ(std::any_cast<int>(e->lastData), 42);
  EXPECT_TRUE(e->gameObject()->activeInHierarchy());
  EXPECT_EQ(e->entityGroup()->Name(), "Game");
  EXPECT_EQ(e->EntityAssetName(), kBall);
  EXPECT_TRUE(shown.empty());  // the event is queued
  // One step both delivers the queued event and gives the shown entity its first update.
  eng.Step();
  EXPECT_EQ(shown, (std::vector<int>{-1}));
  EXPECT_EQ(e->updates, 1);

  // The entity leaves the lookup and goes inactive within this call, but the object itself is
  // kept, so e may still be read afterwards.
  ASSERT_TRUE(entities->HideEntity(-1));
  EXPECT_FALSE(entities->HasEntity(-1));
  EXPECT_FALSE(e->gameObject()->activeSelf());
  EXPECT_EQ(e->hides, 1);
  eng.Step();
  EXPECT_EQ(hidden, (std::vector<int>{-1}));
  EXPECT_EQ(e->updates, 1);  // no updates while hidden

  // Same asset and logic type: the hidden instance comes back, initialised once, shown twice.
  ASSERT_TRUE(entities->ShowEntity<CountingEntity>(-2, kBall, "Game"));
  EXPECT_EQ(entities->GetEntity(-2), e);
  // The id belongs to the showing and not to the instance, so the same object now answers to -2.
  EXPECT_EQ(e->Id(), -2);
  EXPECT_EQ(e->inits, 1);
  EXPECT_EQ(e->shows, 2);
  EXPECT_EQ(builds, 1);
  // Another logic type on the same asset makes a new instance.
  ASSERT_TRUE(entities->ShowEntity<OtherEntity>(-3, kBall, "Game"));
  EXPECT_EQ(builds, 2);
}

TEST_F(EntityTest, ShowsHappenInTheOrderAsked) {
  // Shows a second entity from inside its own OnShow and notes whether that one can be found
  // straight away.
  struct Spawner : EntityLogic {
    void OnShow(const std::any&) override {
      // A show from inside a show is complete when it returns.
      entityManager()->ShowEntity<CountingEntity>(-20, kBox, "Game");
      childReady = entityManager()->HasEntity(-20);
    }
    bool childReady = false;
  };
  entities->ShowEntity<Spawner>(-10, kBall, "Game");
  auto* s = static_cast<Spawner*>(entities->GetEntity(-10));
  EXPECT_TRUE(s->childReady);
  eng.Step();
  // The inner show queues its event while the outer one is still inside OnShow, so -20 comes
  // before -10.
  EXPECT_EQ(shown, (std::vector<int>{-20, -10}));
}

TEST_F(EntityTest, FailuresAreReportedWithTheUserData) {
  struct Case {
    int id;
    const char* asset;
    const char* group;
  };
  // Takes id 5 first, so that the last case below fails on the id alone; its asset and group are
  // both valid.
  entities->ShowEntity<CountingEntity>(5, kBall, "Game");
  const Case cases[] = {
      {6, "Assets/GameMain/VResources/Entity/Missing.prefab", "Game"},  // no builder
      {7, kBall, "NoSuchGroup"},
      {5, kBox, "Game"},  // id in use
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The caller learns of the failure from the return value at once, and the event with the user
    // data follows in the next step.
    EXPECT_FALSE(entities->ShowEntity<CountingEntity>(c.id, c.asset, c.group, std::any(std::string("mine"))));
  }
  EXPECT_FALSE(entities->HasEntity(6));
  EXPECT_FALSE(entities->HasEntity(7));
  eng.Step();
  EXPECT_EQ(failed, (std::vector<int>{6, 7, 5}));
  EXPECT_EQ(std::any_cast<std::string>(failedData), "mine");
  EXPECT_FALSE(entities->HideEntity(99));  // unknown id: logged, nothing happens
}

TEST_F(EntityTest, AttachUnderChildPathMovesWithParentAndHideTakesChildrenFirst) {
  entities->ShowEntity<CountingEntity>(1, kBall, "Game");
  entities->ShowEntity<CountingEntity>(2, kBox, "Game");
  auto* parent = static_cast<CountingEntity*>(entities->GetEntity(1));
  auto* child = static_cast<CountingEntity*>(entities->GetEntity(2));
  parent->transform()->SetPosition(Vector3(10, 0, 0));
  // The parent stands at x = 10 and the child at 0, and attaching keeps the child's world place,
  // which leaves it 10 behind the parent. Moving the parent to 20 therefore puts the child at 10.
  ASSERT_TRUE(entities->AttachEntity(2, 1, "Hand"));
  EXPECT_EQ(child->transform()->parent()->gameObject()->name(), "Hand");
  EXPECT_EQ(child->log, (std::vector<std::string>{"attachTo 1 Hand"}));
  // Both sides are told: the child which entity and transform it now hangs under, the parent which
  // entity was attached.
  EXPECT_EQ(parent->log, (std::vector<std::string>{"attached 2"}));
  EXPECT_EQ(entities->GetParentEntity(2), parent);
  parent->transform()->SetPosition(Vector3(20, 0, 0));
  EXPECT_FLOAT_EQ(child->transform()->position().x, 10.0f);  // kept its world place, then moved along
  EXPECT_FALSE(entities->AttachEntity(1, 2));                // a cycle is refused

  // Hiding a parent hides its attached child too. The child is hidden first, is detached from the
  // parent and goes back under the group's root, so it does not stay below a hidden object.
  ASSERT_TRUE(entities->HideEntity(1));
  EXPECT_FALSE(entities->HasEntity(2));
  EXPECT_EQ(parent->log.back(), "detached 2");
  EXPECT_EQ(child->transform()->parent(), entities->GetEntityGroup("Game")->root()->transform());
  eng.Step();
  EXPECT_EQ(hidden, (std::vector<int>{2, 1}));
}

TEST_F(EntityTest, AGrandchildThatHidesTheTopFromOnHideEndsCleanly) {
  // 1 <- 2 <- 3; hiding 2 hides 3 first, whose OnHide hides 1 while 2 is still attached to it.
  struct Rebel : EntityLogic {
    // Runs in the middle of another hide, so the entity component is entered again before the
    // outer call has finished.
    void OnHide(bool, const std::any&) override { entityManager()->HideEntity(1); }
  };
  entities->ShowEntity<CountingEntity>(1, kBall, "Game");
  entities->ShowEntity<CountingEntity>(2, kBox, "Game");
  entities->ShowEntity<Rebel>(3, kBox, "Game");
  ASSERT_TRUE(entities->AttachEntity(2, 1));
  ASSERT_TRUE(entities->AttachEntity(3, 2));
  // The call for 2 starts with 3, whose OnHide hides 1. 2 is already on its way out and is not
  // hidden a second time, so 1 finishes first, then 3, then 2, and each id is reported once.
  EXPECT_TRUE(entities->HideEntity(2));
  EXPECT_EQ(entities->EntityCount(), 0);
  eng.Step();
  EXPECT_EQ(hidden, (std::vector<int>{1, 3, 2}));  // 1 completes inside 3's OnHide
}

}  // namespace
