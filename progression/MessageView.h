#pragma once
// The toast (form 1011): one line of text that slides up for a second, on unscaled time so that it
// also plays while the game is paused, and then closes itself.
#include <string>

#include "engine/tween/Tween.h"
#include "shell/UiForm.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Vorn::Main {

class MessageView : public UiForm {
 public:
  // With `isLocalization` the text is a dictionary key and shows as its text.
  static void ShowMessage(const std::string& text, bool isLocalization);

  engine::RectTransform* _rectMessage = nullptr;  // template child "Message"
  engine::Text* _txtMessage = nullptr;            // template child "Message/Text"

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnTweenFinish();

  const std::string& ShownText() const { return shown_; }

 private:
  engine::TweenPtr tween_;
  std::string shown_;
};

}  // namespace Vorn::Main
