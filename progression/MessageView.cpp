/*
 * Shows a toast that needs no action from the player. ShowMessage settles the text and sends it as
 * the form's user data, OnOpen reads it back and starts the slide, and the end of the tween closes
 * the form. The tween is kept in tween_ so that an early close can stop it.
 */
#include "progression/MessageView.h"

#include "engine/app/LocalizationComponent.h"
#include "engine/core/Trace.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameEntryBase.h"
#include "progression/FormChildren.h"
#include "shell/UIExtension.h"

namespace Vorn::Main {

void MessageView::ShowMessage(const std::string& text, bool isLocalization) {
  std::string shown = text;
  if (isLocalization && GameEntryBase::Localization) shown = GameEntryBase::Localization->GetString(text);
  engine::Trace::Emit("toast", {{"text", shown}});
  UIExtension::OpenUIForm(GameEntryBase::UI, UIFormId::MessageView, std::any(shown));
}

void MessageView::OnInit(const std::any& userData) {
  UiForm::OnInit(userData);
  if (!_rectMessage) _rectMessage = FormChildren::Find<engine::RectTransform>(transform(), "Message");
  if (!_txtMessage) _txtMessage = FormChildren::Find<engine::Text>(transform(), "Message/Text");
}

void MessageView::OnOpen(const std::any& userData) {
  UiForm::OnOpen(userData);
  shown_.clear();
  // ShowMessage sends a std::string. A C string works too, with null shown as empty, and other
  // data leaves the text empty.
  if (const auto* s = std::any_cast<std::string>(&userData))
    shown_ = *s;
  else if (const auto* c = std::any_cast<const char*>(&userData))
    shown_ = *c ? *c : "";
  if (_rectMessage) {
    // An earlier slide leaves the message 150 up, so it starts from the origin again.
    _rectMessage->SetAnchoredPosition(engine::Vector2(0, 0));
    tween_ = engine::Tweens::AnchorPos(_rectMessage, engine::Vector2(0, 150), 1.0f);
    tween_->SetEase(engine::Ease::OutQuint)->SetUpdate(true)->OnComplete([this] { OnTweenFinish(); });
  }
  if (_txtMessage) _txtMessage->SetText(shown_);
}

void MessageView::OnClose(bool isShutdown, const std::any& userData) {
  if (tween_) {
    // Moved out first, so tween_ is already empty while Kill runs.
    auto t = std::move(tween_);
    t->Kill(false);
  }
  UiForm::OnClose(isShutdown, userData);
}

void MessageView::OnTweenFinish() {
  // Dropped before closing, so that OnClose finds no tween to kill.
  tween_.reset();
  Close(true);
}

}  // namespace Vorn::Main
