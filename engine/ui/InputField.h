#pragma once
// A text field: a press focuses it and opens the on-screen keyboard at the end of that frame (where the platform has
// one; the desktop types into it directly), typed text goes to `text`, and deactivating it closes the keyboard.
// `shouldHideMobileInput` hides the platform's separate input line above the keyboard.
#include <string>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

class InputField : public Selectable {
 public:
  COMPONENT_CLONEABLE(InputField)

  const std::string& text() const { return text_; }
  void SetText(const std::string& t);
  Text* textComponent = nullptr;  // the label showing the text
  bool shouldHideMobileInput = false;

  bool isFocused() const { return focused_; }
  // Whether the on-screen keyboard of this field is open.
  bool keyboardOpen() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // Typed text while focused (the window feeds its text-input events here).
  void Type(const std::string& s);

  UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
  UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

  void OnPointerDown(PointerEventData& e) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  std::string text_;
  bool focused_ = false;
  bool activatePending_ = false;
  UiEvent<const std::string&> onValueChanged_;
  UiEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
