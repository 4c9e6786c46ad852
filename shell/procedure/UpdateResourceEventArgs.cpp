/*
 * Queues a start-up stage event; without an event component it returns before Create, so no pooled
 * object is taken.
 */
#include "shell/procedure/UpdateResourceEventArgs.h"

#include "engine/app/EventComponent.h"
#include "framework/GameEntryBase.h"

namespace Vorn::Main {

void UpdateResourceEventArgs::Fire(void* sender, UpdateResourceEventType eventType, std::any userData) {
  if (!GameEntryBase::Event) return;
  GameEntryBase::Event->Fire(sender, Create(eventType, std::move(userData)));
}

}  // namespace Vorn::Main
