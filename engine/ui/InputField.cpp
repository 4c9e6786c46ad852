/*
 * Holds a field's text and focus: a press only marks activation as pending, LateUpdate turns that
 * into focus if the field is interactable, and losing focus reports the final text.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"

namespace engine {

void InputField::SetText(const std::string& t) {
  if (t == text_) return;
  text_ = t;
  if (textComponent != nullptr) textComponent->SetText(text_);
  onValueChanged_.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that deactivates the field again returns early instead
  // of reporting twice.
  focused_ = false;
  onEndEdit_.Invoke(text_);
}

void InputField::Type(const std::string& s) {
  if (focused_) SetText(text_ + s);
}

void InputField::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!focused_) activatePending_ = true;
}

void InputField::LateUpdate() {
  if (!activatePending_) return;
  activatePending_ = false;
  ActivateInputField();
}

void InputField::OnDisable() {
  activatePending_ = false;
  DeactivateInputField();
  Selectable::OnDisable();
}

}  // namespace engine
