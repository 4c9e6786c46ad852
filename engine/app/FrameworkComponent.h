#pragma once
// Base of the application framework's components. They are behaviours on the framework's root
// object, so they update in the frame loop in the order they were added. A component that sends
// events finds the event component on its own object unless one was set explicitly.
#include "engine/core/Behaviour.h"

namespace engine {

class EventComponent;
class GameEventArgs;

class FrameworkComponent : public Behaviour {
 public:
  // The event component to fire through; it must outlive this component.
  void SetEventComponent(EventComponent* events) { events_ = events; }
  EventComponent* eventComponent() const;

 protected:
  // Queued fire through the event component; without one the record is released unsent.
  void FireEvent(GameEventArgs* e);

 private:
  mutable EventComponent* events_ = nullptr;
};

}  // namespace engine
