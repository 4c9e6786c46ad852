/*
 * Asks a question in a dialog and reports the answer once. Show makes a form from the built-in
 * template, swaps each text for its dictionary entry where there is one, and calls SetText before
 * InitForm, because InitForm traces the texts it finds. InitForm also places the dialog and stores
 * the callback. A button press reaches OnClick, which marks the object for destruction and then
 * runs the callback.
 */
#include "shell/startup/ConfirmForm.h"

#include "engine/app/LocalizationComponent.h"
#include "engine/app/UIComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/GameEntryBase.h"
#include "shell/entry/BuiltinDataComponentGame.h"
#include "shell/entry/GameEntry.h"

namespace Vorn::Main {

void ConfirmForm::SetText(const std::string& message, const std::string& confirm, const std::string& cancel) {
  if (MessageText) MessageText->SetText(message);
  if (ConfirmText) ConfirmText->SetText(confirm);
  if (CancelText) CancelText->SetText(cancel);
}

void ConfirmForm::InitForm(bool isSingle, std::function<void(bool)> onClick) {
  // Without the UI component or its instance root the dialog stays under the parent it was made
  // with.
  if (GameEntryBase::UI) {
    if (engine::GameObject* root = GameEntryBase::UI->gameObject()->FindChild("UI Form Instances")) {
      transform()->SetParent(root->transform(), false);
      transform()->SetLocalPosition({0, 0, 0});
    }
  }
  if (CancelText && CancelText->transform()->parent())
    CancelText->transform()->parent()->gameObject()->SetActive(!isSingle);
  m_OnClick = std::move(onClick);
  engine::Trace::Emit("dialog", {{"message", MessageText ? MessageText->text() : ""},
                                 {"confirm", ConfirmText ? ConfirmText->text() : ""},
                                 {"cancel", CancelText ? CancelText->text() : ""},
                                 {"single", isSingle}});
}

void ConfirmForm::OnClick(bool isConfirm) {
  // The object goes at the end of the frame; a second press before then is ignored.
  if (clicked_) return;
  clicked_ = true;
  // Moved to a local first, so the callback no longer depends on the form's member once the form
  // is marked for destruction.
  auto callback = std::move(m_OnClick);
  m_OnClick = nullptr;
  engine::GameObject::Destroy(gameObject());
  if (callback) callback(isConfirm);
}

// When this returns null, onClick is dropped without a call, so the caller must not go on waiting
// for an answer.
ConfirmForm* ConfirmForm::Show(const std::string& message, const std::string& confirm, const std::string& cancel,
                               bool isSingle, std::function<void(bool)> onClick) {
  BuiltinDataComponentGame* builtin = GameEntry::BuiltinDataGame;
  if (!builtin) {
    engine::Log::Error("Confirm dialog template is missing: " + message);
    return nullptr;
  }
  ConfirmForm* form = builtin->MakeConfirmForm();
  if (!form) return nullptr;
  // The start-up's procedures write their dialogs' texts as they stand; the built-in dictionary
  // holds each of them under that text, in the current language. A text it lacks shows as written.
  auto shown = [](const std::string& text) {
    engine::LocalizationComponent* texts = GameEntryBase::Localization;
    return texts != nullptr && texts->HasRawString(text) ? texts->GetRawString(text) : text;
  };
  form->SetText(shown(message), shown(confirm), shown(cancel));
  form->InitForm(isSingle, std::move(onClick));
  return form;
}

}  // namespace Vorn::Main
