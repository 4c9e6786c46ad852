/*
 * Sends clicks and direct Press calls through the same gate before any listener runs.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

bool Button::Press() {
  if (!IsActive() || !IsInteractable()) return false;
  onClick_.Invoke();
  return true;
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace engine
