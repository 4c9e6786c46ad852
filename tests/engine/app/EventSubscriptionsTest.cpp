/*
 * Fires typed, pooled game events through an EventComponent and checks who receives them: an
 * entity logic that subscribes in OnShow, a form logic that subscribes in OnOpen, and a plain
 * object whose subscriptions live in an EventSubscriptions holder. The fixture builds the
 * components and publishes the event component through a static pointer before anything is shown,
 * because the listeners read it from there. Tests compare the recorded values with those sent, and
 * use the subscriber count to see that ending a listener took its handlers away.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "engine/app/EntityComponent.h"
#include "engine/app/EventComponent.h"
#include "engine/app/EventSubscriptions.h"
#include "engine/app/ReferencePool.h"
#include "engine/app/UIComponent.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// Passing the derived class as Self gives each event class its own id through EventIdOf, so
// PingArgs and PongArgs share this code and are still told apart.
template <class Self> class Args : public GameEventArgs {
 public:
  static int EventId() { return EventIdOf<Self>(); }
  int Id() const override { return EventId(); }
  void Clear() override { value = 0; }
  static Self* Create(int v) {
    Self* e = ReferencePool::Acquire<Self>();
    // Set after Acquire, so a reused instance cannot carry over the value of an earlier event.
    e->value = v;
    return e;
  }
  int value = 0;
};
class PingArgs : public Args<PingArgs> {};
class PongArgs : public Args<PongArgs> {};

const char* kEntity = "Assets/GameMain/VResources/Entity/TestListener.prefab";
const char* kForm = "Assets/GameMain/VResources/UI/TestListenerForm.prefab";

struct ListeningEntity : EntityLogic {
  std::vector<int> pings;
  void OnShow(const std::any&) override {
    Subscribe(events, &ListeningEntity::OnPing);
    Subscribe(events, &ListeningEntity::OnPing);  // shown twice or subscribed twice: still once
  }
  void OnPing(const PingArgs& e) { pings.push_back(e.value); }
  // Static because ShowEntity creates the logic itself, leaving no moment to hand it a pointer
  // before OnShow. ListeningForm reads it too.
  static inline EventComponent* events = nullptr;
};

struct ListeningForm : UIFormLogic {
  std::vector<int> pongs;
  void* lastSender = nullptr;
  void OnOpen(const std::any&) override { Subscribe(ListeningEntity::events, &ListeningForm::OnPong); }
  // The handler form with two parameters also receives the sender; OnPing above shows the form
  // with the event alone.
  void OnPong(void* sender, const PongArgs& e) {
    lastSender = sender;
    pongs.push_back(e.value);
  }
};

struct Plain {
  std::vector<int> got;
  void OnPing(const PingArgs& e) { got.push_back(e.value); }
};

class EventSubscriptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* fw = GameObject::Create("Framework");
    events = fw->AddComponent<EventComponent>();
    entities = fw->AddComponent<EntityComponent>();
    entities->AddEntityGroup("Game");
    ui = fw->AddComponent<UIComponent>();
    ui->AddUIGroup("Main", 1);
    ListeningEntity::events = events;
    // This builder returns a bare object, as ShowEntity names the logic type. OpenUIForm names
    // none, so the form's builder has to add ListeningForm itself.
    AssetRegistry::Get().RegisterBuilder(kEntity, [](Transform* p) { return GameObject::Create("Listener", p); });
    AssetRegistry::Get().RegisterBuilder(kForm, [](Transform* p) {
      GameObject* go = GameObject::Create("ListenerForm", p);
      go->AddComponent<ListeningForm>();
      return go;
    });
  }
  void TearDown() override {
    AssetRegistry::Get().UnregisterBuilder(kEntity);
    AssetRegistry::Get().UnregisterBuilder(kForm);
    ListeningEntity::events = nullptr;
  }
  // The fixture is the sender that the form test looks for. Expectations follow a Send without
  // stepping a frame, so delivery must happen inside FireNow.
  void Send(GameEventArgs* e) { events->FireNow(this, e); }

  Engine eng;
  EventComponent* events = nullptr;
  EntityComponent* entities = nullptr;
  UIComponent* ui = nullptr;
};

TEST_F(EventSubscriptionsTest, AnEntityHearsItsTypedEventOnceUntilItIsHidden) {
  ASSERT_TRUE(entities->ShowEntity<ListeningEntity>(1, kEntity, "Game"));
  auto* entity = dynamic_cast<ListeningEntity*>(entities->GetEntity(1));
  Send(PingArgs::Create(3));
  Send(PongArgs::Create(4));  // another class: not delivered
  EXPECT_EQ(entity->pings, std::vector<int>{3});
  EXPECT_EQ(events->Count(PingArgs::EventId()), 1);

  entities->HideEntity(1);
  EXPECT_EQ(events->Count(PingArgs::EventId()), 0);
  Send(PingArgs::Create(5));
  // The hidden instance is kept, so its record can still be read: 5 never arrived.
  EXPECT_EQ(entity->pings, std::vector<int>{3});

  // The reused instance subscribes afresh on its next show.
  ASSERT_TRUE(entities->ShowEntity<ListeningEntity>(2, kEntity, "Game"));
  Send(PingArgs::Create(6));
  EXPECT_EQ(entity->pings, (std::vector<int>{3, 6}));
}

TEST_F(EventSubscriptionsTest, AFormHearsWithTheSenderUntilItIsClosed) {
  int serial = ui->OpenUIForm(kForm, "Main", false, {});
  auto* form = dynamic_cast<ListeningForm*>(ui->GetUIForm(serial));
  ASSERT_NE(form, nullptr);
  Send(PongArgs::Create(1));
  EXPECT_EQ(form->pongs, std::vector<int>{1});
  EXPECT_EQ(form->lastSender, this);
  ui->CloseUIForm(form);
  Send(PongArgs::Create(2));
  EXPECT_EQ(form->pongs, std::vector<int>{1});
  EXPECT_EQ(events->Count(PongArgs::EventId()), 0);
}

TEST_F(EventSubscriptionsTest, HeldSubscriptionsEndWithTheirHolderAndOutliveTheirPool) {
  Plain plain;
  {
    EventSubscriptions held;
    EXPECT_TRUE(held.Add(events, &plain, &Plain::OnPing));
    std::vector<int> seen;
    // A lambda does not reveal its event class to the template, hence the explicit PingArgs. The
    // value 2 is recorded as 20.
    EXPECT_TRUE(held.Add<PingArgs>(events, [&seen](const PingArgs& e) { seen.push_back(e.value * 10); }));
    Send(PingArgs::Create(2));
    EXPECT_EQ(plain.got, std::vector<int>{2});
    EXPECT_EQ(seen, std::vector<int>{20});
    // Removal goes by object and method together. The second call finds nothing and returns false,
    // while the lambda stays and keeps the count at 1.
    EXPECT_TRUE(held.Remove(&plain, &Plain::OnPing));
    EXPECT_FALSE(held.Remove(&plain, &Plain::OnPing));
    EXPECT_EQ(held.Count(), 1u);
  }
  // The lambda was still held when the block ended, so a count of 0 shows that the holder's
  // destructor unsubscribed it.
  EXPECT_EQ(events->Count(PingArgs::EventId()), 0);
  EventSubscriptions none;
  EXPECT_FALSE(none.Add(nullptr, &plain, &Plain::OnPing));

  // A pool destroyed first: clearing afterwards touches nothing.
  GameObject* holder = GameObject::Create("Other");
  // Held by pointer so that the test can end the holder after its event component is gone.
  auto held = std::make_unique<EventSubscriptions>();
  EXPECT_TRUE(held->Add(holder->AddComponent<EventComponent>(), &plain, &Plain::OnPing));
  GameObject::DestroyImmediate(holder);
  held.reset();
}

}  // namespace
