/*
 * Keeps states and parameters unique by name, overwriting a same-named entry in its slot, while
 * transitions are appended without checking that their states exist.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {

void AnimatorController::AddState(const std::string& name, float length, bool loop, std::vector<Event> events) {
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
  State s{name, length > 0 ? length : 0, loop, std::move(events)};
  for (auto& existing : states_)
    if (existing.name == name) {
      // Overwriting in place keeps the state's position, so replacing the first state leaves the
      // replacement as the default.
      existing = std::move(s);
      return;
    }
  states_.push_back(std::move(s));
}

void AnimatorController::AddParameter(const std::string& name, ParameterType type, float defaultValue) {
  for (auto& p : parameters_)
    if (p.name == name) {
      p.type = type;
      p.value = defaultValue;
      return;
    }
  parameters_.push_back({name, type, defaultValue});
}

void AnimatorController::AddTransition(Transition transition) { transitions_.push_back(std::move(transition)); }

// The pointer leads into states_, so a later AddState may invalidate it.
const AnimatorController::State* AnimatorController::FindState(const std::string& name) const {
  for (const auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace engine
