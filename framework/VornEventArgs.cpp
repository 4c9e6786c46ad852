/*
 * Fills event records taken from the reference pool and resets them for reuse.
 */
#include "framework/VornEventArgs.h"

#include "engine/app/ReferencePool.h"

namespace Vorn {

VornEventArgs* VornEventArgs::Create(int eventId, const std::string& eventType, std::any userData) {
  auto* e = engine::ReferencePool::Acquire<VornEventArgs>();
  e->m_eventId = eventId;
  e->mEventType = eventType;
  e->mUserData = std::move(userData);
  return e;
}

void VornEventArgs::Clear() {
  m_eventId = 0;
  mEventType.clear();
  // Releases the payload, so an idle record does not keep it alive.
  mUserData.reset();
}

}  // namespace Vorn
