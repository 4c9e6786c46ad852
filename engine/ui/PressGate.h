#pragma once
// Keeps presses off a subtree (a form) that they were not meant for: a press that began before
// the subtree was opened never presses it, and while presses are held (for a moment after a
// form shows under fingers that were busy elsewhere) a new press on it does nothing. The event
// system asks the nearest gate above what a press hits.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class PressGate : public Component {
 public:
  COMPONENT_CLONEABLE(PressGate)

  // The subtree opens now: presses that began in this frame or earlier do not press it; any
  // hold of an earlier opening ends.
  void Opened();
  // New presses do nothing until `seconds` of real time from now.
  void HoldPresses(double seconds);
  int64_t openedFrame() const { return openedFrame_; }
  double acceptFrom() const { return acceptFrom_; }

  // The gate of `object`, added when it has none.
  static PressGate& Of(GameObject* object);
  // Whether a press that began in frame `pressFrame` at real time `pressTime` may press
  // `target`, by the nearest gate at or above it (true without one).
  static bool Accepts(const GameObject* target, int64_t pressFrame, double pressTime);

 private:
  int64_t openedFrame_ = -1;
  double acceptFrom_ = 0;
};

}  // namespace engine
