/*
 * Builds a pooled event and queues it on the registry's event component.
 */
#include "framework/VornNotification.h"

#include "engine/app/ReferencePool.h"
#include "framework/VornDebug.h"

namespace Vorn {

void VornNotification::Push(void* sender, int eventId, const std::string& key, std::any userData) {
  VornEventArgs* e = VornEventArgs::Create(eventId, key, std::move(userData));
  if (GameEntryBase::Event == nullptr) {
    // With no component to take the event, it must go back to the pool here, or it would be lost
    // to reuse.
    engine::ReferencePool::Release(e);
    VornDebug::Error("Event '" + key + "' has no event component to go through.");
    return;
  }
  GameEntryBase::Event->Fire(sender, e);
}

}  // namespace Vorn
