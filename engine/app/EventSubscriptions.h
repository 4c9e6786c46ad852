#pragma once
// Typed event subscriptions that end with their owner. An owner (a form, an entity, a behaviour)
// keeps one EventSubscriptions; Add subscribes one of its member functions to the event class E
// (the id E::EventId()), and the handler receives the record as an E. Clear unsubscribes every
// one of them; the destructor clears, an entity logic clears its own when it is hidden and a form
// logic when it is closed. Adding a handler that is already held does nothing, so an owner shown
// or opened again is never called twice. A pool destroyed before the owner (scene tear-down) is
// skipped.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/app/EventComponent.h"
#include "engine/app/EventPool.h"

namespace engine {

class EventSubscriptions {
 public:
  EventSubscriptions() = default;
  EventSubscriptions(const EventSubscriptions&) = delete;
  EventSubscriptions& operator=(const EventSubscriptions&) = delete;
  ~EventSubscriptions() { Clear(); }

  // owner->handler(e) for every record of class E. False without a pool.
  template <class E, class T> bool Add(EventComponent* events, T* owner, void (T::*handler)(const E&)) {
    return Add(PoolOf(events), E::EventId(), owner, EventPool::KeyOf(handler),
               [owner, handler](void*, const GameEventArgs& e) {
                 if (const auto* typed = dynamic_cast<const E*>(&e)) (owner->*handler)(*typed);
               });
  }
  // owner->handler(sender, e), for handlers that read the sender.
  template <class E, class T> bool Add(EventComponent* events, T* owner, void (T::*handler)(void* sender, const E&)) {
    return Add(PoolOf(events), E::EventId(), owner, EventPool::KeyOf(handler),
               [owner, handler](void* sender, const GameEventArgs& e) {
                 if (const auto* typed = dynamic_cast<const E*>(&e)) (owner->*handler)(sender, *typed);
               });
  }
  // Every record of one event id, untyped: for an event class that the owner's layer cannot name.
  template <class T>
  bool Add(EventComponent* events, int id, T* owner, void (T::*handler)(void* sender, const GameEventArgs&)) {
    return Add(PoolOf(events), id, owner, EventPool::KeyOf(handler),
               [owner, handler](void* sender, const GameEventArgs& e) { (owner->*handler)(sender, e); });
  }
  // A function of its own (fixtures and tools); each call adds one more.
  template <class E> bool Add(EventComponent* events, std::function<void(const E&)> fn) {
    return Add(PoolOf(events), E::EventId(), this, "fn" + std::to_string(++functions_),
               [fn = std::move(fn)](void*, const GameEventArgs& e) {
                 if (const auto* typed = dynamic_cast<const E*>(&e)) fn(*typed);
               });
  }

  // Unsubscribes one handler; false when it was not held.
  template <class E, class T> bool Remove(T* owner, void (T::*handler)(const E&)) {
    return Remove(E::EventId(), owner, EventPool::KeyOf(handler));
  }
  template <class E, class T> bool Remove(T* owner, void (T::*handler)(void* sender, const E&)) {
    return Remove(E::EventId(), owner, EventPool::KeyOf(handler));
  }

  // Unsubscribes everything held.
  void Clear();
  size_t Count() const { return subscriptions_.size(); }
  bool Empty() const { return subscriptions_.empty(); }

 private:
  struct Subscription {
    EventPool* pool;
    std::weak_ptr<const void> poolAlive;
    int id;
    const void* owner;
    std::string key;
  };

  static EventPool* PoolOf(EventComponent* events) { return events != nullptr ? &events->pool() : nullptr; }
  bool Add(EventPool* pool, int id, const void* owner, std::string key, EventPool::Handler handler);
  bool Remove(int id, const void* owner, const std::string& key);
  static void Drop(const Subscription& s);

  std::vector<Subscription> subscriptions_;
  int functions_ = 0;
};

}  // namespace engine
