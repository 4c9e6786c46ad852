/*
 * Keeps handler lists per event id and a queue of pending records, and brings the two together in
 * Dispatch. Fire appends to the queue, Update takes the whole queue and dispatches it in order,
 * and FireNow goes straight to Dispatch. The mutex guards the queue but not the handler lists, so
 * subscribing and dispatching must not run on different threads at once. A record passed in
 * belongs to the pool, which hands it back to the reference pool after dispatch or at shutdown.
 */
#include "engine/app/EventPool.h"

#include <exception>

#include "engine/app/ReferencePool.h"
#include "engine/core/Log.h"

namespace engine {

EventPool::~EventPool() {
  // Expires Lifetime() before the handlers are destroyed, so a subscription holder cleared during
  // this tear-down sees the pool as gone and does not call back into it.
  alive_.reset();
  Shutdown();
}

bool EventPool::Subscribe(int id, const void* owner, const std::string& handlerKey, Handler handler) {
  if (!handler) {
    Log::Error("Event handler is invalid.");
    return false;
  }
  if (Check(id, owner, handlerKey)) {
    Log::Error("Event '" + std::to_string(id) + "' does not allow duplicate handler.");
    return false;
  }
  auto entry = std::make_shared<Entry>();
  entry->owner = owner;
  entry->key = handlerKey;
  entry->handler = std::move(handler);
  handlers_[id].push_back(std::move(entry));
  return true;
}

bool EventPool::Unsubscribe(int id, const void* owner, const std::string& handlerKey) {
  auto it = handlers_.find(id);
  if (it != handlers_.end()) {
    auto& list = it->second;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i]->owner == owner && list[i]->key == handlerKey) {
        // A running Dispatch may hold this entry in its snapshot; the shared flag is what stops it
        // from being called there after the erase.
        list[i]->removed = true;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        // Dropping the empty list invalidates it and list, so nothing may use them after this.
        if (list.empty()) handlers_.erase(it);
        return true;
      }
    }
  }
  Log::Warning("Event '" + std::to_string(id) + "' has no such handler to unsubscribe.");
  return false;
}

bool EventPool::Check(int id, const void* owner, const std::string& handlerKey) const {
  auto it = handlers_.find(id);
  if (it == handlers_.end()) return false;
  for (auto& e : it->second)
    if (e->owner == owner && e->key == handlerKey) return true;
  return false;
}

int EventPool::Count(int id) const {
  auto it = handlers_.find(id);
  return it == handlers_.end() ? 0 : static_cast<int>(it->second.size());
}

void EventPool::Fire(void* sender, GameEventArgs* e) {
  if (!e) {
    Log::Error("Event is invalid.");
    return;
  }
  std::lock_guard<std::mutex> lock(queueMutex_);
  queue_.push_back({sender, e});
}

void EventPool::FireNow(void* sender, GameEventArgs* e) {
  if (!e) {
    Log::Error("Event is invalid.");
    return;
  }
  Dispatch(sender, e);
}

void EventPool::Update() {
  std::deque<Queued> batch;
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    // Swapping keeps the lock short and lets handlers call Fire, which takes the same
    // non-recursive mutex. With two records queued, a third fired by the first handler lands in
    // the new queue and waits.
    batch.swap(queue_);
  }
  for (auto& q : batch) Dispatch(q.sender, q.e);
}

size_t EventPool::QueuedCount() const {
  std::lock_guard<std::mutex> lock(queueMutex_);
  return queue_.size();
}

void EventPool::Shutdown() {
  std::deque<Queued> batch;
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    batch.swap(queue_);
  }
  for (auto& q : batch) ReferencePool::Release(q.e);
  handlers_.clear();
}

void EventPool::Dispatch(void* sender, GameEventArgs* e) {
  int id = e->Id();
  auto it = handlers_.find(id);
  if (it != handlers_.end()) {
    // A copy, so handlers may change the subscriptions while we walk.
    std::vector<std::shared_ptr<Entry>> snapshot = it->second;
    for (auto& entry : snapshot) {
      if (entry->removed) continue;
      // One throwing handler is logged and the remaining ones still run.
      try {
        entry->handler(sender, *e);
      } catch (const std::exception& ex) {
        Log::Error("Event '" + std::to_string(id) + "' handler failed: " + ex.what());
      } catch (...) {
        Log::Error("Event '" + std::to_string(id) + "' handler failed.");
      }
    }
  }
  // Reached with no handlers or failing ones too; a handler must copy what it wants to keep from
  // the record.
  ReferencePool::Release(e);
}

}  // namespace engine
