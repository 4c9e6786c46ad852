#pragma once
// Event dispatch by integer id. A handler is identified by its owner object and a key naming the
// handler (for member functions: the member-function pointer), so subscribing the same handler of
// the same object twice is refused and logged. Fire queues a record and delivers it at the next
// Update (never inside the call); FireNow delivers at once. Records come from the reference pool
// and are released after dispatch. Handlers may subscribe and unsubscribe during a dispatch: a
// handler removed during a dispatch is not called afterwards, one added is called from the next
// dispatch on.
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/app/GameEventArgs.h"

namespace engine {

class EventPool {
 public:
  using Handler = std::function<void(void* sender, const GameEventArgs& e)>;

  EventPool() = default;
  ~EventPool();
  EventPool(const EventPool&) = delete;
  EventPool& operator=(const EventPool&) = delete;

  // The key of a member function, for identity checks.
  template <class M> static std::string KeyOf(M method) {
    std::string key(sizeof(M), '\0');
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

  // Returns false (and logs an error) when that handler of that owner is already subscribed to id.
  bool Subscribe(int id, const void* owner, const std::string& handlerKey, Handler handler);
  // Returns false (and logs a warning) when it was not subscribed.
  bool Unsubscribe(int id, const void* owner, const std::string& handlerKey);
  bool Check(int id, const void* owner, const std::string& handlerKey) const;

  // Member-function forms: obj->method(sender, e).
  template <class T, class S, class E> bool Subscribe(int id, T* obj, void (T::*method)(S* sender, const E& e)) {
    return Subscribe(id, obj, KeyOf(method), [obj, method](void* sender, const GameEventArgs& e) {
      if constexpr (std::is_same_v<E, GameEventArgs>) {
        (obj->*method)(static_cast<S*>(sender), e);
      } else if (auto* typed = dynamic_cast<const E*>(&e)) {
        (obj->*method)(static_cast<S*>(sender), *typed);
      }
    });
  }
  template <class T, class S, class E> bool Unsubscribe(int id, T* obj, void (T::*method)(S* sender, const E& e)) {
    return Unsubscribe(id, obj, KeyOf(method));
  }
  template <class T, class S, class E> bool Check(int id, T* obj, void (T::*method)(S* sender, const E& e)) const {
    return Check(id, obj, KeyOf(method));
  }

  // Number of handlers of id.
  int Count(int id) const;
  // Queued: delivered at the next Update. The pool takes the record and releases it after use.
  void Fire(void* sender, GameEventArgs* e);
  // Delivered before returning; the record is released afterwards.
  void FireNow(void* sender, GameEventArgs* e);
  // Delivers the records queued before this call (records fired meanwhile wait for the next one).
  void Update();
  size_t QueuedCount() const;
  // Releases queued records undelivered and forgets every handler.
  void Shutdown();
  // Expires when the pool is destroyed, so holders of subscriptions can tell.
  std::weak_ptr<const void> Lifetime() const { return alive_; }

 private:
  struct Entry {
    const void* owner;
    std::string key;
    Handler handler;
    bool removed = false;
  };
  struct Queued {
    void* sender;
    GameEventArgs* e;
  };
  void Dispatch(void* sender, GameEventArgs* e);

  std::unordered_map<int, std::vector<std::shared_ptr<Entry>>> handlers_;
  mutable std::mutex queueMutex_;
  std::deque<Queued> queue_;
  std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

}  // namespace engine
