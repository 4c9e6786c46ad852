#pragma once
// Keeps at most one of its toggles on; without allowSwitchOff exactly one stays on once any is.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  ToggleGroup() = default;
  ToggleGroup(const ToggleGroup& o) : Behaviour(o), allowSwitchOff(o.allowSwitchOff) {}
  ~ToggleGroup() override;
  COMPONENT_CLONEABLE(ToggleGroup)

  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // Turns every other toggle of the group off (with notification).
  void NotifyToggleOn(Toggle* t, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // Without allowSwitchOff: the first toggle on stays on and the others go off; when none is on,
  // the first registered one is turned on.
  void EnsureValidState();
  const std::vector<Toggle*>& toggles() const { return toggles_; }

  void Start() override { EnsureValidState(); }
  void OnDestroy() override;

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace engine
