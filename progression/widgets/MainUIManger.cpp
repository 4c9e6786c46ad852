/*
 * Shows confirm dialogs and a wait overlay on request, holding at most one of each in a static
 * pointer. Each is made when first needed, and its pointer is emptied when the object goes, so the
 * next request makes a new one. The other classes stand alone: a drifting background rectangle, a
 * sound on press, and a form that updates achievements and opens the challenge form.
 */
#include "progression/widgets/MainUIManger.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameEntryBase.h"
#include "progression/AchievementComponent.h"
#include "progression/FormChildren.h"
#include "progression/ProgressionEntry.h"
#include "progression/ProgressionText.h"
#include "progression/challenge/ChallengeManager.h"
#include "shell/SoundExtension.h"
#include "shell/UIExtension.h"
#include "shell/UIFormId.h"
#include "shell/entry/BuiltinDataComponentGame.h"
#include "shell/entry/GameEntry.h"
#include "shell/startup/ConfirmForm.h"
#include "shell/startup/LoadWaitForm.h"

namespace Vorn::Main {

namespace {

// A whole decimal number that fits an int, or nothing.
std::optional<int> ParseInt(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  // Cleared first, because strtol leaves errno alone on success and an old ERANGE would reject a
  // good number.
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  // Parsing stops at the first character that does not fit, so "12a" is refused. The int limits
  // matter where long has 64 bits: 3000000000 passes strtol but not this check.
  if (*end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace

// Returns the held dialog or makes one. On null the callers drop the request without running its
// callback.
class ConfirmForm* MainUIManger::HeldConfirm() {
  if (ConfirmForm == nullptr && GameEntry::BuiltinDataGame != nullptr) {
    ConfirmForm = GameEntry::BuiltinDataGame->MakeConfirmForm();
    // The dialog goes when answered: the held pointer is let go with it.
    if (ConfirmForm != nullptr)
      ConfirmForm->onDestroyed = [form = ConfirmForm] {
        // Compared first, so that an old dialog going late cannot clear the pointer to a newer
        // one.
        if (MainUIManger::ConfirmForm == form) MainUIManger::ConfirmForm = nullptr;
      };
  }
  return ConfirmForm;
}

void MainUIManger::ShowSingleConfirmForm(const std::string& content, std::function<void(bool)> callBack,
                                         const std::string& sure) {
  // The static member hides the type of the same name, hence the word class before it.
  class ConfirmForm* form = HeldConfirm();
  if (form == nullptr) return;
  form->SetText(content, sure, ProgressionText::Get("UI/Cancel"));
  form->InitForm(true, std::move(callBack));  // a single dialog shows its confirm button only
}

void MainUIManger::ShowDoubleConfirmForm(const std::string& content, std::function<void(bool)> callBack,
                                         const std::string& sure, const std::string& cancal) {
  class ConfirmForm* form = HeldConfirm();
  if (form == nullptr) return;
  form->SetText(content, sure, cancal);
  form->InitForm(false, std::move(callBack));
}

void MainUIManger::ShowLoadWaitForm(bool show, const std::optional<std::string>& content, float timeOut,
                                    std::function<void()> complete) {
  if (show) {
    if (LoadWaitForm == nullptr && GameEntry::BuiltinDataGame != nullptr) {
      LoadWaitForm = GameEntry::BuiltinDataGame->MakeLoadWaitForm();
      // The overlay goes when hidden or when its wait ends: the held pointer is let go with it.
      if (LoadWaitForm != nullptr)
        LoadWaitForm->onDestroyed = [form = LoadWaitForm] {
          if (MainUIManger::LoadWaitForm == form) MainUIManger::LoadWaitForm = nullptr;
        };
    }
    // A further request while an overlay is held reuses it with the new text, time-out and
    // callback.
    if (LoadWaitForm != nullptr) LoadWaitForm->OnShow(true, content, timeOut, std::move(complete));
    return;
  }
  if (LoadWaitForm == nullptr) return;
  class LoadWaitForm* form = LoadWaitForm;
  // Let go before hiding, so a request made during OnShow gets a new overlay instead of the one
  // that is going.
  LoadWaitForm = nullptr;
  form->OnShow(false, content, timeOut, std::move(complete));
}

void BgView::Start() {
  engine::Transform* t = transform();
  // The canvas is expected three parents up. With fewer parents the size falls back to 720 by
  // 1280, which gives a rectangle of 3.6 by 6.4.
  for (int i = 0; i < 3 && t != nullptr; ++i) t = t->parent();
  canvasRect = t != nullptr ? engine::RectTransform::Of(t) : nullptr;
  const engine::Rect canvas = canvasRect != nullptr ? canvasRect->rect() : engine::Rect{0, 0, 720, 1280};
  _starRect = {0, 0, canvas.width / 200, canvas.height / 200};
  if (_imgStar == nullptr) _imgStar = gameObject()->GetComponent<engine::Image>();
}

void BgView::Update() {
  const float dt = engine::Time::deltaTime();
  // Scaled by the frame time, so the drift per second is the same at any frame rate.
  _starRect.x += _startOffset.x * dt;
  _starRect.y += _startOffset.y * dt;
}

void ButtonSound::OnPointerDown(engine::PointerEventData&) {
  SoundExtension::PlaySound(GameEntryBase::Sound, _soundid);
}

void GMView::OnInit(const std::any& userData) {
  UiForm::OnInit(userData);
  txtAchievementID = FormChildren::Find<engine::InputField>(transform(), "AchievementID");
  txtAchievementCount = FormChildren::Find<engine::InputField>(transform(), "AchievementCount");
  if (auto* b = FormChildren::Find<engine::Button>(transform(), "AchievementButton"))
    b->onClick().AddListener([this] { OnAchievementButtonClick(); });
  if (auto* b = FormChildren::Find<engine::Button>(transform(), "ChallengeButton"))
    b->onClick().AddListener([this] { OnChallengeButtonClick(); });
  if (auto* b = FormChildren::Find<engine::Button>(transform(), "CloseButton"))
    b->onClick().AddListener([this] { OnCloseButtonClick(); });
}

void GMView::OnAchievementButtonClick() {
  if (txtAchievementID == nullptr || txtAchievementCount == nullptr) return;
  const std::optional<int> id = ParseInt(txtAchievementID->text());
  const std::optional<int> count = ParseInt(txtAchievementCount->text());
  // Both inputs must be whole numbers: "12" with an empty count changes nothing.
  if (!id || !count || ProgressionEntry::Achievement == nullptr) return;
  ProgressionEntry::Achievement->UpdateAchievementData(*id, *count);
}

void GMView::OnCloseButtonClick() { UIExtension::CloseUIForm(GameEntryBase::UI, UIFormId::GMView); }

void GMView::OnChallengeButtonClick() {
  // The manager is initialised before the form opens, so the form does not come up ahead of it.
  ChallengeManager::Instance()->InitManager(1, "ChallengeData");
  UIExtension::OpenUIForm(GameEntryBase::UI, UIFormId::ChallengeForm);
}

}  // namespace Vorn::Main
