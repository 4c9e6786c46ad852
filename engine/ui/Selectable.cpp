/*
 * Turns pointer events, the interactable switch and the transition mode into one tint on the
 * target graphic. Each handler or setter changes its own piece of state and then calls UpdateTint,
 * which works the colour out afresh from all of them.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRefPath.h"

namespace engine {

Selectable::Selectable(const Selectable& o)
    : IEventSystemHandler(o),
      Behaviour(o),
      IPointerDownHandler(o),
      IPointerUpHandler(o),
      IPointerEnterHandler(o),
      IPointerExitHandler(o),
      colors(o.colors),
      interactable_(o.interactable_),
      transition_(o.transition_),
      targetGraphic_(nullptr),
      targetPath_(o.targetGraphic_ && o.gameObject() ? UiRefPath::Of(o.transform(), o.targetGraphic_->transform())
                                                     : std::nullopt) {}

// Falls back to a graphic on the same object when no target was set or the path led nowhere.
// Overrides should call this first, as Slider does.
void Selectable::ResolveCopiedRefs() {
  if (!targetGraphic_ && targetPath_)
    if (Transform* t = UiRefPath::Resolve(transform(), targetPath_))
      targetGraphic_ = t->gameObject()->GetComponent<Graphic>();
  targetPath_.reset();
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::Awake() {
  ResolveCopiedRefs();
  UpdateTint();
}

void Selectable::OnEnable() {
  ResolveCopiedRefs();
  UpdateTint();
}

// Clears the counts so that a control disabled under a finger does not come back pressed or
// highlighted.
void Selectable::OnDisable() {
  pointerDownCount_ = 0;
  pointerInside_ = 0;
  UpdateTint();
}

void Selectable::SetInteractable(bool v) {
  interactable_ = v;
  UpdateTint();
}

void Selectable::SetTransition(Transition t) {
  transition_ = t;
  // UpdateTint returns early for other transitions, so the last tint would otherwise stay on the
  // graphic.
  if (t != Transition::ColorTint && targetGraphic_) targetGraphic_->SetRendererTint(Color::White());
  UpdateTint();
}

bool Selectable::IsInteractable() const {
  return interactable_ && gameObject() && CanvasGroup::AllowsInteraction(gameObject());
}

// Disabled beats pressed, and pressed beats hovered. The multiplier leaves alpha alone.
void Selectable::UpdateTint() {
  if (transition_ != Transition::ColorTint || !targetGraphic_) return;
  Color c = colors.normalColor;
  if (!IsInteractable())
    c = colors.disabledColor;
  else if (isPointerDown())
    c = colors.pressedColor;
  else if (isPointerInside())
    c = colors.highlightedColor;
  Color m = c;
  m.r *= colors.colorMultiplier;
  m.g *= colors.colorMultiplier;
  m.b *= colors.colorMultiplier;
  targetGraphic_->SetRendererTint(m);
}

void Selectable::OnPointerDown(PointerEventData&) {
  ++pointerDownCount_;
  UpdateTint();
}
void Selectable::OnPointerUp(PointerEventData&) {
  // An up that arrives after OnDisable cleared the count must not drive it negative.
  if (pointerDownCount_ > 0) --pointerDownCount_;
  UpdateTint();
}
void Selectable::OnPointerEnter(PointerEventData&) {
  ++pointerInside_;
  UpdateTint();
}
void Selectable::OnPointerExit(PointerEventData&) {
  if (pointerInside_ > 0) --pointerInside_;
  UpdateTint();
}

}  // namespace engine
