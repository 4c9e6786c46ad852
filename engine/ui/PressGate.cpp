/*
 * Decides whether a press may reach an object by comparing the frame and the unscaled time at
 * which it began with the limits kept on a gate.
 */
#include "engine/ui/PressGate.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void PressGate::Opened() {
  openedFrame_ = Time::frameCount();
  // This clears a hold, so HoldPresses must come after Opened to count.
  acceptFrom_ = 0;
}

void PressGate::HoldPresses(double seconds) { acceptFrom_ = Time::unscaledTimeAsDouble() + seconds; }

PressGate& PressGate::Of(GameObject* object) {
  if (auto* gate = object->GetComponent<PressGate>()) return *gate;
  return *object->AddComponent<PressGate>();
}

bool PressGate::Accepts(const GameObject* target, int64_t pressFrame, double pressTime) {
  for (const Transform* t = target != nullptr ? target->transform() : nullptr; t != nullptr; t = t->parent()) {
    const auto* gate = t->gameObject()->GetComponent<PressGate>();
    if (gate == nullptr) continue;
    // The nearest gate decides alone. After opening in frame 10, a press from frame 10 fails and
    // one from 11 can pass.
    return pressFrame > gate->openedFrame_ && pressTime >= gate->acceptFrom_;
  }
  return true;
}

}  // namespace engine
