/*
 * Records which handlers an owner has placed in which pool, so that they can be withdrawn
 * together. An entry is stored after the pool accepts the handler, and Remove and Clear take it
 * out of the list before Drop touches the pool.
 */
#include "engine/app/EventSubscriptions.h"

namespace engine {

bool EventSubscriptions::Add(EventPool* pool, int id, const void* owner, std::string key, EventPool::Handler handler) {
  if (pool == nullptr) return false;
  for (const Subscription& s : subscriptions_) {
    // The lifetime test matters because a new pool can occupy the address of a destroyed one; a
    // stale entry must not pass for a live subscription.
    if (s.pool == pool && s.id == id && s.owner == owner && s.key == key && !s.poolAlive.expired()) return true;
  }
  if (!pool->Subscribe(id, owner, key, std::move(handler))) return false;
  subscriptions_.push_back(Subscription{pool, pool->Lifetime(), id, owner, std::move(key)});
  return true;
}

bool EventSubscriptions::Remove(int id, const void* owner, const std::string& key) {
  for (auto it = subscriptions_.begin(); it != subscriptions_.end(); ++it) {
    if (it->id == id && it->owner == owner && it->key == key) {
      // Copied because erase destroys the element that Drop still needs.
      Subscription s = *it;
      subscriptions_.erase(it);
      Drop(s);
      return true;
    }
  }
  return false;
}

// Checking first also avoids the warning that Unsubscribe logs for an unknown handler.
void EventSubscriptions::Drop(const Subscription& s) {
  // The pool may have been shut down (every handler forgotten) or destroyed meanwhile.
  if (s.poolAlive.expired() || !s.pool->Check(s.id, s.owner, s.key)) return;
  s.pool->Unsubscribe(s.id, s.owner, s.key);
}

void EventSubscriptions::Clear() {
  std::vector<Subscription> held;
  // The list is already empty while the handlers are being dropped.
  held.swap(subscriptions_);
  for (const Subscription& s : held) Drop(s);
}

}  // namespace engine
