#pragma once
// An on/off switch: a click flips it (a toggle of a group that forbids "all off" stays on), the
// checkmark graphic shows while it is on, and onValueChanged reports each change.
#include <optional>
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  COMPONENT_CLONEABLE(Toggle)
  Toggle() = default;
  Toggle(const Toggle& o);
  ~Toggle() override;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  UiEvent<bool>& onValueChanged() { return onValueChanged_; }

  ToggleGroup* group() const { return group_; }
  void SetGroup(ToggleGroup* g);
  // The checkmark, shown (renderer alpha 1) while on and hidden (0) while off.
  Graphic* graphic() const { return graphic_; }
  void SetGraphic(Graphic* g);

  void OnPointerClick(PointerEventData& e) override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void ResolveCopiedRefs() override;
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
  Graphic* graphic_ = nullptr;
  std::optional<std::string> graphicPath_;  // of a copy, resolved on waking
  UiEvent<bool> onValueChanged_;
};

}  // namespace engine
