#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::AddListener(EventTriggerType type, std::function<void(BaseEventData&)> fn) {
  Entry e;
  e.eventID = type;
  e.callback.AddListener(std::move(fn));
  triggers.push_back(std::move(e));
}

void EventTrigger::Execute(EventTriggerType type, BaseEventData& e) {
  // Entries may be added by a callback; index rather than iterate.
  for (size_t i = 0; i < triggers.size(); ++i)
    if (triggers[i].eventID == type) {
      auto cb = triggers[i].callback;
      cb.Invoke(e);
    }
}

}  // namespace engine
