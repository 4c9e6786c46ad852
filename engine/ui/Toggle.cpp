/*
 * Keeps one on/off state in step with its checkmark, its group and its listeners. Clicks and the
 * public setters go through Set, which settles the group's rules first, then updates the graphic,
 * then notifies. The toggle and its group hold raw pointers to each other, so both teardown paths
 * unregister.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiRefPath.h"

#include "engine/core/GameObject.h"

namespace engine {

// A copy starts with no group and keeps only the graphic's path, so it never drives the original's
// checkmark. ResolveCopiedRefs turns that path into the copy's own graphic.
Toggle::Toggle(const Toggle& o)
    : IEventSystemHandler(o),
      Selectable(o),
      IPointerClickHandler(o),
      isOn_(o.isOn_),
      group_(nullptr),
      graphic_(nullptr),
      graphicPath_(o.graphic_ && o.gameObject() ? UiRefPath::Of(o.transform(), o.graphic_->transform())
                                                : std::nullopt) {}

void Toggle::ResolveCopiedRefs() {
  Selectable::ResolveCopiedRefs();
  if (!graphic_ && graphicPath_)
    if (Transform* t = UiRefPath::Resolve(transform(), graphicPath_))
      graphic_ = t->gameObject()->GetComponent<Graphic>();
  graphicPath_.reset();
  ShowGraphic();
}

Toggle::~Toggle() {
  if (group_) group_->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
  if (group_) group_->UnregisterToggle(this);
  group_ = nullptr;
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (graphic_) graphic_->SetRendererAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (group_ == g) return;
  if (group_) group_->UnregisterToggle(this);
  group_ = g;
  if (group_) {
    group_->RegisterToggle(this);
    if (isOn_) group_->NotifyToggleOn(this);
  }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  // Written before the group is asked: AnyTogglesOn would otherwise still count this toggle and
  // let the last one go off.
  isOn_ = on;
  if (group_ && isActiveAndEnabled()) {
    if (isOn_)
      group_->NotifyToggleOn(this, notify);
    else if (!group_->allowSwitchOff && !group_->AnyTogglesOn())
      isOn_ = true;  // the last one stays on
  }
  ShowGraphic();
  // If the group put the state back, isOn_ differs from `on` and no listener hears of the refused
  // change.
  if (notify && isOn_ == on) onValueChanged_.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace engine
