#pragma once
// A button: a click on it (press and release over it by one pointer) invokes onClick while it is
// interactable. A non-interactable button still takes the hit, so nothing below it is clicked.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

class Button : public Selectable, public IPointerClickHandler {
 public:
  COMPONENT_CLONEABLE(Button)
  Button() = default;
  Button(const Button& o) : IEventSystemHandler(o), Selectable(o), IPointerClickHandler(o) {}

  UiEvent<>& onClick() { return onClick_; }
  // Invokes onClick when the button is active and interactable; returns whether it did.
  bool Press();

  void OnPointerClick(PointerEventData& e) override;

 private:
  UiEvent<> onClick_;  // listeners are bound by code, not copied with the object
};

}  // namespace engine
