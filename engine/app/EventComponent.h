/*
 * Makes an EventPool available as a framework component by forwarding its calls unchanged. Records
 * passed to Fire wait in the pool until Update, while FireNow runs the handlers inside the call.
 * OnDestroy shuts the pool down, which drops whatever is still queued.
 */
#pragma once
// The event component: an EventPool that dispatches its queue once per frame in Update.
#include <string>

#include "engine/app/EventPool.h"
#include "engine/app/FrameworkComponent.h"

namespace engine {

class EventComponent : public FrameworkComponent {
 public:
  using Handler = EventPool::Handler;

  bool Subscribe(int id, const void* owner, const std::string& handlerKey, Handler handler) {
    return pool_.Subscribe(id, owner, handlerKey, std::move(handler));
  }
  bool Unsubscribe(int id, const void* owner, const std::string& handlerKey) {
    return pool_.Unsubscribe(id, owner, handlerKey);
  }
  bool Check(int id, const void* owner, const std::string& handlerKey) const {
    return pool_.Check(id, owner, handlerKey);
  }
  // The pool casts the untyped sender to S without a check, so the handler's sender type must
  // match what is really fired under this id.
  template <class T, class S, class E> bool Subscribe(int id, T* obj, void (T::*m)(S*, const E&)) {
    return pool_.Subscribe(id, obj, m);
  }
  template <class T, class S, class E> bool Unsubscribe(int id, T* obj, void (T::*m)(S*, const E&)) {
    return pool_.Unsubscribe(id, obj, m);
  }
  template <class T, class S, class E> bool Check(int id, T* obj, void (T::*m)(S*, const E&)) const {
    return pool_.Check(id, obj, m);
  }
  int Count(int id) const { return pool_.Count(id); }
  void Fire(void* sender, GameEventArgs* e) { pool_.Fire(sender, e); }
  // Overtakes records that are still queued by Fire.
  void FireNow(void* sender, GameEventArgs* e) { pool_.FireNow(sender, e); }
  size_t QueuedCount() const { return pool_.QueuedCount(); }
  // EventSubscriptions needs the pool itself, to hold its Lifetime() and detect its destruction.
  EventPool& pool() { return pool_; }

  void Update() override;
  void OnDestroy() override;

 private:
  EventPool pool_;
};

}  // namespace engine
