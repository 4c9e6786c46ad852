/*
 * Finds the event component and sends records through it, with this component as the sender.
 */
#include "engine/app/FrameworkComponent.h"

#include "engine/app/EventComponent.h"
#include "engine/app/ReferencePool.h"
#include "engine/core/GameObject.h"

namespace engine {

EventComponent* FrameworkComponent::eventComponent() const {
  // A found component is cached; a miss is not, so one added later is still picked up.
  if (!events_ && gameObject()) events_ = gameObject()->GetComponent<EventComponent>();
  return events_;
}

void FrameworkComponent::FireEvent(GameEventArgs* e) {
  if (!e) return;
  if (EventComponent* events = eventComponent()) {
    events->Fire(this, e);
  } else {
    // FireEvent owns the record from the call on, so it must go back to the pool here.
    ReferencePool::Release(e);
  }
}

}  // namespace engine
