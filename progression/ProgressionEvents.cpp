/*
 * Hands pooled event records to the event component, or back to the pool when there is none;
 * either way the caller has given the record up and must not use it afterwards.
 */
#include "progression/ProgressionEvents.h"

#include "engine/app/EventComponent.h"
#include "engine/app/ReferencePool.h"
#include "framework/GameEntryBase.h"

namespace Vorn::Main {

void ProgressionEvents::Fire(void* sender, engine::GameEventArgs* e) {
  if (!e) return;
  if (GameEntryBase::Event) {
    GameEntryBase::Event->Fire(sender, e);
  } else {
    engine::ReferencePool::Release(e);
  }
}

void ProgressionEvents::FireNow(void* sender, engine::GameEventArgs* e) {
  if (!e) return;
  if (GameEntryBase::Event) {
    GameEntryBase::Event->FireNow(sender, e);
  } else {
    engine::ReferencePool::Release(e);
  }
}

}  // namespace Vorn::Main
