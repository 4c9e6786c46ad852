/*
 * Checks the event pool, the reference pool behind its event records and the component that runs
 * event dispatch once a frame. A record is acquired, filled and handed to Fire, which queues it
 * until Update, or to FireNow, which dispatches it at once; after dispatch it goes back to the
 * reference pool. Several tests count captured log lines, because refused or failed operations are
 * logged and not thrown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/EventComponent.h"
#include "engine/app/EventPool.h"
#include "engine/app/ReferencePool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// The id comes from the type, so all records of this class share one. Clear must reset every
// field, since the next Acquire may hand out the same object.
class TestArgs : public GameEventArgs {
 public:
  static int EventId() { return EventIdOf<TestArgs>(); }
  int Id() const override { return EventId(); }
  int value = 0;
  void Clear() override { value = 0; }
  // The caller passes the record on to Fire or FireNow and must not use it after dispatch, when it
  // is back in the pool.
  static TestArgs* Create(int v) {
    auto* e = ReferencePool::Acquire<TestArgs>();
    e->value = v;
    return e;
  }
};

struct Listener {
  std::vector<int> got;
  // The cast is valid only because this handler is subscribed under the id of TestArgs.
  void OnEvent(void*, const GameEventArgs& e) { got.push_back(static_cast<const TestArgs&>(e).value); }
  // Takes the concrete type and stores the negated value, so the list shows which of the two
  // handlers ran.
  void OnOther(void*, const TestArgs& e) { got.push_back(-e.value); }
};

// Collects log lines for as long as it lives. The subscription holds a pointer to this object, so
// it has to stay where it is until the destructor unsubscribes.
struct LogCapture {
  std::vector<std::pair<LogLevel, std::string>> lines;
  int id;
  LogCapture() {
    id = Log::Subscribe([this](LogLevel l, const std::string& m, const std::string&) { lines.emplace_back(l, m); });
  }
  ~LogCapture() { Log::Unsubscribe(id); }
  int Count(LogLevel level) const {
    int n = 0;
    for (auto& [l, m] : lines) n += l == level;
    return n;
  }
};

TEST(ReferencePool, ReleasedObjectIsClearedAndReusedAndDoubleReleaseIsRefused) {
  TestArgs* a = TestArgs::Create(7);
  ReferencePool::Release(a);
  // Reading a released record works here because the pool keeps the object on its free list and
  // does not delete it.
  EXPECT_EQ(a->value, 0);
  auto* b = ReferencePool::Acquire<TestArgs>();
  EXPECT_EQ(b, a);  // the same object back from the free list
  EXPECT_EQ(b->value, 0);
  ReferencePool::Release(b);
  // Created after the proper releases, so the one error counted comes from the double release
  // alone.
  LogCapture log;
  size_t unused = ReferencePool::CountsOf<TestArgs>().unused;
  ReferencePool::Release(b);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(ReferencePool::CountsOf<TestArgs>().unused, unused);
}

TEST(EventPool, FireIsQueuedUntilUpdateAndFireNowIsImmediate) {
  EventPool pool;
  Listener l;
  ASSERT_TRUE(pool.Subscribe(TestArgs::EventId(), &l, &Listener::OnEvent));
  pool.Fire(nullptr, TestArgs::Create(1));
  EXPECT_TRUE(l.got.empty());
  // The immediate event overtakes the queued one and leaves it in the queue, hence 2 before 1.
  pool.FireNow(nullptr, TestArgs::Create(2));
  EXPECT_EQ(l.got, (std::vector<int>{2}));
  pool.Update();
  EXPECT_EQ(l.got, (std::vector<int>{2, 1}));
  // Every record went back to the pool.
  auto c = ReferencePool::CountsOf<TestArgs>();
  EXPECT_EQ(c.using_, 0u);
}

TEST(EventPool, SameHandlerOfSameObjectIsRefusedOtherHandlersAndObjectsAreNot) {
  EventPool pool;
  Listener a, b;
  LogCapture log;
  int id = TestArgs::EventId();
  EXPECT_TRUE(pool.Subscribe(id, &a, &Listener::OnEvent));
  EXPECT_FALSE(pool.Subscribe(id, &a, &Listener::OnEvent));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(pool.Subscribe(id, &a, &Listener::OnOther));
  EXPECT_TRUE(pool.Subscribe(id, &b, &Listener::OnEvent));
  // A subscription is told apart by event id, object and handler together. Only the exact repeat
  // was refused, so three of the four attempts remain.
  EXPECT_EQ(pool.Count(id), 3);
  pool.FireNow(nullptr, TestArgs::Create(5));
  EXPECT_EQ(a.got, (std::vector<int>{5, -5}));
  EXPECT_EQ(b.got, (std::vector<int>{5}));
  // One unsubscribe removes it; a second finds nothing and only warns.
  EXPECT_TRUE(pool.Unsubscribe(id, &a, &Listener::OnEvent));
  EXPECT_FALSE(pool.Check(id, &a, &Listener::OnEvent));
  EXPECT_FALSE(pool.Unsubscribe(id, &a, &Listener::OnEvent));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(EventPool, HandlersMaySubscribeAndUnsubscribeDuringDispatch) {
  EventPool pool;
  int id = TestArgs::EventId();
  std::vector<std::string> calls;
  // Only the addresses are used, as owner keys; the values are never read.
  int owners[3];
  // The first handler removes the second and adds a third; the second is not called any more,
  // the third only from the next dispatch on.
  pool.Subscribe(id, &owners[0], "a", [&](void*, const GameEventArgs&) {
    calls.push_back("a");
    pool.Unsubscribe(id, &owners[1], "b");
    pool.Subscribe(id, &owners[2], "c", [&](void*, const GameEventArgs&) { calls.push_back("c"); });
  });
  pool.Subscribe(id, &owners[1], "b", [&](void*, const GameEventArgs&) { calls.push_back("b"); });
  pool.Fire(nullptr, TestArgs::Create(1));
  pool.Update();
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
  calls.clear();
  // Without this the first handler would run again and repeat its changes, and the list would not
  // hold c alone.
  pool.Unsubscribe(id, &owners[0], "a");
  pool.Fire(nullptr, TestArgs::Create(2));
  pool.Update();
  EXPECT_EQ(calls, (std::vector<std::string>{"c"}));
}

TEST(EventPool, ThrowingHandlerIsLoggedAndOthersStillRun) {
  EventPool pool;
  int id = TestArgs::EventId();
  int o1, o2, ran = 0;
  // Subscribed first, so the second handler can run only if the exception is caught inside the
  // dispatch.
  pool.Subscribe(id, &o1, "x", [](void*, const GameEventArgs&) { throw std::runtime_error("boom"); });
  pool.Subscribe(id, &o2, "y", [&](void*, const GameEventArgs&) { ++ran; });
  LogCapture log;
  pool.FireNow(nullptr, TestArgs::Create(1));
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(EventComponent, QueuedEventArrivesInTheNextFrameWithItsSender) {
  Engine eng;
  GameObject* fw = GameObject::Create("Framework");
  auto* events = fw->AddComponent<EventComponent>();
  Listener l;
  void* seen = nullptr;
  // Never read; its address serves only as the key of the subscription.
  int owner;
  events->Subscribe(TestArgs::EventId(), &owner, "s", [&](void* sender, const GameEventArgs& e) {
    seen = sender;
    l.OnEvent(sender, e);
  });
  int sender = 0;
  events->Fire(&sender, TestArgs::Create(9));
  EXPECT_TRUE(l.got.empty());
  eng.Step();
  EXPECT_EQ(l.got, (std::vector<int>{9}));
  // The sender pointer waits in the queue with the event and arrives unchanged.
  EXPECT_EQ(seen, &sender);
  // The handler refers to locals that are destroyed before the engine, so the objects are
  // destroyed while those locals still exist.
  eng.DestroyAllObjects();
}

}  // namespace
