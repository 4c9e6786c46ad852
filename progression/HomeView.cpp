/*
 * Wires the menu's buttons at init, and on each opening shows the banner, runs the update check
 * and sends the runners off one after another. The stagger comes from delayed calls queued in
 * OnOpen: each PlayRunAni starts the runner at _curAniIndex and steps the index on. The play and
 * achievement buttons close the menu, while settings and shop open with it still there.
 */
#include "progression/HomeView.h"

#include "engine/anim/Animator.h"
#include "engine/app/EventComponent.h"
#include "engine/ui/Button.h"
#include "framework/GameEntryBase.h"
#include "framework/platform/AdParamStruct.h"
#include "framework/platform/PlatformComponentBase.h"
#include "match/MatchServices.h"
#include "progression/AchievementComponent.h"
#include "progression/DailyTaskComponent.h"
#include "progression/FormChildren.h"
#include "progression/GameUpdateManager.h"
#include "progression/ProgressionEntry.h"
#include "shell/TovraAnalytics.h"
#include "shell/UIExtension.h"

namespace Vorn::Main {

namespace {
// Indexed by play button number: 0 is quick play, 1 to 5 go with the buttons that open the game
// list.
const char* kPlayEvents[] = {"main_quickplay", "main_1pclick", "main_2pclick",
                             "main_3pclick",   "main_4pclick", "main_2v2click"};
}

void HomeView::OnInit(const std::any& userData) {
  UiForm::OnInit(userData);
  // The number is captured by value, so each listener keeps its own; a button the template lacks
  // is skipped.
  for (int i = 0; i <= 5; ++i)
    if (auto* b = FormChildren::Find<engine::Button>(transform(), "PlayButton" + std::to_string(i)))
      b->onClick().AddListener([this, i] { OnPlayBtnClick(i); });
  if (auto* b = FormChildren::Find<engine::Button>(transform(), "SettingButton"))
    b->onClick().AddListener([this] { OnSettingBtnClick(); });
  if (auto* b = FormChildren::Find<engine::Button>(transform(), "ShopButton"))
    b->onClick().AddListener([this] { OnShopBtnClick(); });
  if (auto* b = FormChildren::Find<engine::Button>(transform(), "AchievementButton"))
    b->onClick().AddListener([this] { OnAchievementButtonClick(); });
  if (!_objAchaevementRedDot) _objAchaevementRedDot = FormChildren::Object(transform(), "AchievementButton/RedDot");
  // Filled only while empty, so runners set beforehand are kept and a repeated init does not add
  // them twice.
  if (_runControllers.empty()) {
    if (engine::Transform* runners = transform()->Find("Runners"))
      for (engine::Transform* child : runners->children())
        if (auto* a = child->gameObject()->GetComponent<engine::Animator>()) _runControllers.push_back(a);
  }
}

void HomeView::OnOpen(const std::any& userData) {
  UiForm::OnOpen(userData);
  if (auto* platform = GameEntryBase::Platform) {
    AdParamStruct banner;
    banner.mCpPlaceId = BannerPlaceId;
    banner.mType = AdsType::AT_Banner_Bottom;
    platform->ShowConfigAd(banner, nullptr);
  }
  const MatchServices& match = MatchServices::Of(this);
  GameUpdateManager::CheckGameUpdate(match);
  // An event id of 0 means there is nothing to listen for. Otherwise the check made above is
  // repeated when the remote config event arrives.
  if (match.CloudRemoteConfigEventId() != 0)
    subscriptions().Add(GameEntryBase::Event, match.CloudRemoteConfigEventId(), this, &HomeView::OnCloudRemote);
  if (ProgressionEntry::Analytics) ProgressionEntry::Analytics->OnVersionEvent("main_show");

  // Must be back at 0 before the calls are queued, or a reopened menu would go on counting past
  // the last runner.
  _curAniIndex = 0;
  int n = static_cast<int>(_runControllers.size());
  if (n > 0) {
    // One call per runner, the last on its own timing. With the default times and four runners,
    // the first three get delays of 0, 0.3 and 0.6, and the last 0.6 * 4 - 1 = 1.4.
    for (int i = 0; i <= n - 2; ++i) Invoke("PlayRunAni", _heroMoveTime * i, [this] { PlayRunAni(); });
    Invoke("PlayRunAni", _masterMoveTime * n - 1, [this] { PlayRunAni(); });
  }
  // One red dot serves both achievements and daily tasks, and it is worked out here, on opening.
  bool claimable = (ProgressionEntry::Achievement && ProgressionEntry::Achievement->HaveCanGetReward()) ||
                   (ProgressionEntry::DailyTask && ProgressionEntry::DailyTask->HaveCanGetReward());
  FormChildren::SetActive(_objAchaevementRedDot, claimable);
}

void HomeView::OnClose(bool isShutdown, const std::any& userData) {
  // Cancelled by the name the calls were queued under, and before the runners are stopped, so that
  // no waiting call sets one running again.
  CancelInvoke("PlayRunAni");
  for (auto* runner : _runControllers)
    if (runner) runner->SetBool("Run", false);
  if (GameEntryBase::Platform) GameEntryBase::Platform->CloseConfigAd(AdsType::AT_Banner_Bottom, BannerPlaceId);
  UiForm::OnClose(isShutdown, userData);
}

void HomeView::PlayRunAni() {
  if (_curAniIndex >= 0 && _curAniIndex < static_cast<int>(_runControllers.size()) && _runControllers[_curAniIndex])
    _runControllers[_curAniIndex]->SetBool("Run", true);
  // Steps on even past a null runner, so the later calls still reach their own runners.
  ++_curAniIndex;
}

void HomeView::OnCloudRemote(void*, const engine::GameEventArgs&) {
  GameUpdateManager::CheckGameUpdate(MatchServices::Of(this));
}

void HomeView::OnPlayBtnClick(int index) {
  Close(true);
  if (index == 0) {
    MatchServices::Of(this).SetGameStartType(3);
    if (ProgressionEntry::Analytics) ProgressionEntry::Analytics->OnVersionEvent(kPlayEvents[0]);
    MatchServices::Of(this).QuickGameStart();
    return;
  }
  // The range check keeps the read inside kPlayEvents; the list form opens whatever the index is.
  if (index >= 1 && index <= 5 && ProgressionEntry::Analytics)
    ProgressionEntry::Analytics->OnVersionEvent(kPlayEvents[index]);
  // The index travels as an int32_t, the exact type a reader has to name in its any_cast.
  UIExtension::OpenUIForm(GameEntryBase::UI, UIFormId::GameSelectView, std::any(int32_t{index}));
}

void HomeView::OnSettingBtnClick() { UIExtension::OpenUIForm(GameEntryBase::UI, UIFormId::SettingView); }

void HomeView::OnShopBtnClick() { UIExtension::OpenUIForm(GameEntryBase::UI, UIFormId::ShopView); }

void HomeView::OnAchievementButtonClick() {
  UIExtension::OpenUIForm(GameEntryBase::UI, UIFormId::AchievementView);
  Close(true);
}

}  // namespace Vorn::Main
