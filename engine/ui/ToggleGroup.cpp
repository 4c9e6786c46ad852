/*
 * Holds its toggles in registration order and switches them by writing their state directly, then
 * refreshing the checkmark and optionally invoking the listeners. Toggles join and leave through
 * Toggle::SetGroup, and Start repairs the initial state.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

ToggleGroup::~ToggleGroup() {
  // Clears the back pointers so that a toggle outliving the group does not unregister from a dead
  // object.
  for (Toggle* t : toggles_) t->group_ = nullptr;
}

void ToggleGroup::OnDestroy() {
  for (Toggle* t : toggles_) t->group_ = nullptr;
  toggles_.clear();
}

void ToggleGroup::RegisterToggle(Toggle* t) {
  if (t && std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), t), toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
  // Iterates over a copy because a listener may register or unregister toggles during the loop.
  for (Toggle* o : std::vector<Toggle*>(toggles_))
    if (o != t && o->isOn()) {
      o->isOn_ = false;
      o->ShowGraphic();
      if (sendCallback) o->onValueChanged_.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles_)
    if (t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  for (Toggle* t : std::vector<Toggle*>(toggles_))
    if (t->isOn()) {
      // Bypasses Set, which would keep an active group's last toggle on when allowSwitchOff is
      // false.
      t->isOn_ = false;
      t->ShowGraphic();
      if (sendCallback) t->onValueChanged_.Invoke(false);
    }
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff || toggles_.empty()) return;
  auto on = ActiveToggles();
  if (on.empty()) {
    toggles_.front()->SetIsOn(true);
    return;
  }
  // With A off and B and C on, B stays on and C goes off.
  NotifyToggleOn(on.front());
}

}  // namespace engine
