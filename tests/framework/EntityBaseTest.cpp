/*
 * Shows, attaches and hides entities through a real EntityComponent and checks what the
 * framework's Entity and its data record make of each step. The fixture registers a builder under
 * the asset path, so ShowEntity gets an object made in code. The tests keep a shared pointer to
 * the data they pass in, which lets them edit the record after the show and have the hide act on
 * it. Ids, data reset, placement and the choice of parent on hiding are covered in turn.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/anim/Animator.h"
#include "engine/app/EntityComponent.h"
#include "engine/app/EntityGroup.h"
#include "engine/app/EventComponent.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "framework/Entity.h"
#include "framework/EntityDataAutoId.h"
#include "framework/EntityExtensionBase.h"

namespace Vorn {
namespace {

const char* kBall = "Assets/GameMain/VResources/Entity/FrameworkBall.tpl";

// Opens the record's inherited info and order fields to the tests, which set and read them around
// Clear().
struct BallData : EntityDataAutoId {
  explicit BallData(int typeId) : EntityDataAutoId(typeId) {}
  void SetInfo(int info, int order) {
    mInfoId = info;
    m_order = order;
  }
  int Info() const { return mInfoId; }
  int Order() const { return m_order; }
};

struct PlainData : EntityData {
  using EntityData::EntityData;
};

struct Ball : Entity {};

class EntityBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The serial counter is static, so it is reset here; otherwise the exact ids expected below
    // would depend on which tests ran before.
    EntityExtensionBase::s_SerialId = 0;
    auto* fw = engine::GameObject::Create("Framework");
    fw->AddComponent<engine::EventComponent>();
    entities = fw->AddComponent<engine::EntityComponent>();
    entities->AddEntityGroup("Game");
    engine::AssetRegistry::Get().RegisterBuilder(kBall, [](engine::Transform* parent) {
      auto* ball = engine::GameObject::Create("Ball", parent);
      // The Animator sits on a child and not on the root, so the entity has to search its children
      // to find it.
      engine::GameObject::Create("Body", ball->transform())->AddComponent<engine::Animator>();
      return ball;
    });
  }
  // The registry is process-wide and would keep the builder after the fixture is gone.
  void TearDown() override { engine::AssetRegistry::Get().UnregisterBuilder(kBall); }
  // The entity is looked up right after the request, so this relies on the show finishing within
  // the call; the result is null if the entity is not there or is not a Ball.
  Ball* Show(int id, std::any data) {
    EXPECT_TRUE(entities->ShowEntity<Ball>(id, kBall, "Game", std::move(data)));
    return dynamic_cast<Ball*>(entities->GetEntity(id));
  }
  engine::Engine engine;
  engine::EntityComponent* entities = nullptr;
};

TEST_F(EntityBaseTest, GeneratedIdsCountDownForTheProcess) {
  PlainData byType(3);
  BallData autoId(4);
  EXPECT_EQ(byType.Id(), -1);
  EXPECT_EQ(autoId.Id(), -2);
  EXPECT_EQ(EntityExtensionBase::GenerateSerialId(entities), -3);
  // One constructor argument is a type id and draws a generated id; two arguments give the id
  // directly and leave the counter alone, so the next generated id is -4 and not -5.
  PlainData given(12, 5);
  EXPECT_EQ(given.Id(), 12);
  EXPECT_EQ(EntityExtensionBase::GenerateSerialId(), -4);
}

TEST_F(EntityBaseTest, ShowNamesAndPlacesTheEntity) {
  auto data = std::make_shared<PlainData>(-7, 1);
  data->SetPosition({1, 2, 3});
  data->SetRotation(engine::Quat::Euler(0, 90, 0));
  Ball* ball = Show(-7, EntityData::Of(data));
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->Name(), "[Entity -7]");
  EXPECT_EQ(ball->CachedTransform()->localPosition(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(ball->EntityData(), data.get());
  ASSERT_NE(ball->CachedAnimator(), nullptr);  // found on an active child at initialisation
  EXPECT_EQ(ball->CachedAnimator()->gameObject()->name(), "Body");

  Testing::LogCapture log;
  // Data of a foreign type does not stop the show: the entity exists, but it logs the problem,
  // holds no data and does not get the "[Entity 8]" name.
  Ball* other = Show(8, std::string("not show data"));
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->EntityData(), nullptr);
  EXPECT_TRUE(log.Contains("Entity data is invalid."));
  EXPECT_NE(other->Name(), "[Entity 8]");
}

TEST_F(EntityBaseTest, ClearResetsToAFreshRecordWithIdentityRotation) {
  BallData d(9);
  d.SetInfo(5, 2);
  d.SetPosition({1, 1, 1});
  d.SetRotation(engine::Quat::Euler(10, 20, 30));
  d.SetParentEntityId(4);
  d.Clear();
  EXPECT_EQ(d.Id(), 0);
  EXPECT_EQ(d.TypeId(), 0);
  EXPECT_EQ(d.Position(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(d.Rotation(), engine::Quat::Identity());
  EXPECT_EQ(d.ParentEntityId(), 0);
  EXPECT_EQ(d.ParentTransform(), nullptr);
  // Clear() resets the base record only; the info and order values survive it, so a reused record
  // must have them set again.
  EXPECT_EQ(d.Info(), 5);
  EXPECT_EQ(d.Order(), 2);
}

TEST_F(EntityBaseTest, HideTakesTheParentIdFirstThenTheParentTransform) {
  auto parentData = std::make_shared<PlainData>(1, 1);
  Show(1, EntityData::Of(parentData));
  auto childData = std::make_shared<PlainData>(2, 1);
  Ball* child = Show(2, EntityData::Of(childData));
  ASSERT_TRUE(entities->AttachEntity(2, 1));
  childData->SetParentEntityId(1);
  auto* holder = engine::GameObject::Create("Holder");
  childData->SetParentTransform(holder->transform());
  // Both kinds of parent are set here. Entity 2 must end up hidden and gone from entity 1's list
  // of children.
  EntityExtensionBase::HideEntity(entities, child);
  EXPECT_FALSE(entities->HasEntity(2));
  EXPECT_TRUE(entities->GetChildEntities(1).empty());

  // With only a parent transform the entity goes back under its group before hiding.
  auto movedData = std::make_shared<PlainData>(3, 1);
  Ball* moved = Show(3, EntityData::Of(movedData));
  // The group's root is noted before the move, because afterwards the entity's parent is the
  // holder.
  engine::Transform* groupRoot = moved->CachedTransform()->parent();
  moved->CachedTransform()->SetParent(holder->transform());
  movedData->SetParentTransform(holder->transform());
  EntityExtensionBase::HideEntity(entities, moved);
  EXPECT_FALSE(entities->HasEntity(3));
  // The hidden entity's object still exists at this point, so its restored parent can be read.
  EXPECT_EQ(moved->CachedTransform()->parent(), groupRoot);

  EntityExtensionBase::HideChangeParentEntity(entities, 99);  // neither loading nor shown: nothing
  EXPECT_TRUE(entities->HasEntity(1));
}

}  // namespace
}  // namespace Vorn
