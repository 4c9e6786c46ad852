#pragma once
// The built-in confirm dialog: a message and a confirm button, with or without a cancel button.
// It calls back once, on the first press, and destroys itself.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace Vorn::Main {

class ConfirmForm : public engine::Behaviour {
 public:
  // Called once as the dialog goes (whoever holds a pointer to it lets go here).
  std::function<void()> onDestroyed;
  void OnDestroy() override {
    if (auto done = std::move(onDestroyed)) done();
  }
  engine::Text* MessageText = nullptr;
  engine::Text* ConfirmText = nullptr;
  engine::Text* CancelText = nullptr;  // its parent object is the cancel button

  void SetText(const std::string& message, const std::string& confirm, const std::string& cancel);
  void InitForm(std::function<void(bool)> onClick) { InitForm(false, std::move(onClick)); }
  // Puts the dialog under the forms' instance root; a single dialog hides the cancel button.
  void InitForm(bool isSingle, std::function<void(bool)> onClick);
  // The confirm button calls it with true, the cancel button with false.
  void OnClick(bool isConfirm);

  // Clones the template, sets the texts and shows it (the usual way to open one).
  static ConfirmForm* Show(const std::string& message, const std::string& confirm, const std::string& cancel,
                           bool isSingle, std::function<void(bool)> onClick);

 private:
  std::function<void(bool)> m_OnClick;
  bool clicked_ = false;
};

}  // namespace Vorn::Main
