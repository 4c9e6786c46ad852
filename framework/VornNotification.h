#pragma once
// Subscriptions on the registry's event component that are made at most once per handler (the
// same method of the same object) and removed only when present, and a queued fire of a
// VornEventArgs.
#include <any>
#include <string>

#include "engine/app/EventComponent.h"
#include "framework/GameEntryBase.h"
#include "framework/VornEventArgs.h"

namespace Vorn {

class VornNotification {
 public:
  template <class T, class S, class E>
  static void AddNotification(int eventId, T* obj, void (T::*handler)(S*, const E&)) {
    engine::EventComponent* events = GameEntryBase::Event;
    if (events == nullptr || events->Check(eventId, obj, handler)) return;
    events->Subscribe(eventId, obj, handler);
  }
  template <class T, class S, class E>
  static void RemoveNotification(int eventId, T* obj, void (T::*handler)(S*, const E&)) {
    engine::EventComponent* events = GameEntryBase::Event;
    if (events == nullptr || !events->Check(eventId, obj, handler)) return;
    events->Unsubscribe(eventId, obj, handler);
  }
  // Queued: the handlers run during the event component's next update.
  static void Push(void* sender, int eventId, const std::string& key, std::any userData = {});
};

}  // namespace Vorn
