/*
 * Runs a form with three tabs and a countdown to the next daily refresh. OnInit finds the widgets
 * and wires the toggles, OnOpen fills all the containers and picks the first tab, and OnUpdate
 * counts the time down. ShowTab only switches panels on and off and never fills them, which is why
 * OnOpen has to fill the hidden ones too. Reward events from either component lead back to
 * SetRedDots.
 */
#include "progression/AchievementView.h"

#include "engine/app/EventComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/GameEntryBase.h"
#include "framework/VornString.h"
#include "progression/AchievementComponent.h"
#include "progression/AchievementContainer.h"
#include "progression/AchievementGetRewardEventArgs.h"
#include "progression/DailyContainer.h"
#include "progression/DailyTaskComponent.h"
#include "progression/DailyTaskGetRewardEventArgs.h"
#include "progression/FormChildren.h"
#include "progression/ProgressionEntry.h"
#include "progression/ProgressionText.h"
#include "progression/StatisticContainer.h"
#include "shell/UIExtension.h"

namespace Vorn::Main {

std::string AchievementView::FormatCountdown(double seconds) {
  if (seconds < 0) return "00:00:00";
  // The fraction is dropped and the parts aren't padded: 7384.9 becomes 7384 and gives "2:3:4". A
  // time of 0.4 gives "0:0:0", and only a negative one gives the padded zeros.
  long long t = static_cast<long long>(seconds);
  return std::to_string(t / 3600) + ":" + std::to_string((t % 3600) / 60) + ":" + std::to_string(t % 60);
}

void AchievementView::OnInit(const std::any& userData) {
  UiForm::OnInit(userData);
  auto* root = transform();
  // Each field is looked up only while it is null, so a reference set beforehand is kept.
  if (!txtDailyTime) txtDailyTime = FormChildren::Find<engine::Text>(root, "DailyTime");
  if (!_dailyContainer) _dailyContainer = FormChildren::Find<DailyContainer>(root, "DailyContainer");
  if (!_achievementContainer)
    _achievementContainer = FormChildren::Find<AchievementContainer>(root, "AchievementContainer");
  if (!_statisticContainer) _statisticContainer = FormChildren::Find<StatisticContainer>(root, "StatisticContainer");
  if (!_objDailyRed) _objDailyRed = FormChildren::Object(root, "Tabs/Tab0/RedDot");
  if (!_objAchievementRed) _objAchievementRed = FormChildren::Object(root, "Tabs/Tab1/RedDot");
  // The check also keeps a second OnInit from adding the toggle listeners twice.
  if (tabToggles.empty()) {
    for (int i = 0; i < 3; ++i)
      if (auto* toggle = FormChildren::Find<engine::Toggle>(root, "Tabs/Tab" + std::to_string(i))) {
        tabToggles.push_back(toggle);
        toggle->onValueChanged().AddListener([this, i](bool on) {
          if (on) ShowTab(i);
        });
      }
  }
  if (auto* b = FormChildren::Find<engine::Button>(root, "CloseButton"))
    b->onClick().AddListener([this] { OnCloseButtonClick(); });
  if (_achievementContainer) _achievementContainer->OnInit();
  if (_dailyContainer) _dailyContainer->OnInit();
}

void AchievementView::ShowTab(int index) {
  // The toggles are set without notifying, because their listeners call ShowTab and would
  // otherwise enter it again.
  for (size_t i = 0; i < tabToggles.size(); ++i)
    if (static_cast<int>(i) != index) tabToggles[i]->SetIsOnWithoutNotify(false);
  if (index >= 0 && index < static_cast<int>(tabToggles.size())) tabToggles[index]->SetIsOnWithoutNotify(true);
  if (_dailyContainer) _dailyContainer->gameObject()->SetActive(index == 0);
  if (_achievementContainer) _achievementContainer->gameObject()->SetActive(index == 1);
  if (_statisticContainer) _statisticContainer->gameObject()->SetActive(index == 2);
}

void AchievementView::OnOpen(const std::any& userData) {
  UiForm::OnOpen(userData);
  auto* daily = ProgressionEntry::DailyTask;
  auto* achievements = ProgressionEntry::Achievement;
  _dailyTaskRefreshTime = daily ? daily->GetNextRefreshTime() : 0;
  // A start value far above any real remaining time makes the first OnUpdate write the countdown
  // text at once.
  _tempTime = 2147483647;
  Subscribe(GameEntryBase::Event, &AchievementView::OnAchievementGetReward);
  Subscribe(GameEntryBase::Event, &AchievementView::OnDailyTaskGetReward);
  SetRedDots();
  if (_dailyContainer) _dailyContainer->OnShow();
  if (_statisticContainer) _statisticContainer->OnShow();
  int g = achievements ? achievements->GetHaveRewardGameID() : -1;
  // The achievement tab opens first only when a jump to the reward was asked for and some game has
  // one to claim; that game is then selected. In the other case the daily tab opens and the
  // achievement container is filled for game 1 behind it.
  if (g >= 0 && achievements && achievements->IsGotoReward) {
    if (_achievementContainer) _achievementContainer->OnShow(g);
    ShowTab(1);
  } else {
    ShowTab(0);
    if (_achievementContainer) _achievementContainer->OnShow(1);
  }
  // The request counts for one opening only, so the next one starts on the daily tab unless it is
  // set again.
  if (achievements) achievements->IsGotoReward = false;
}

void AchievementView::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  _dailyTaskRefreshTime -= realElapseSeconds;
  // The text is rewritten only after more than a second has gone by since the last write: with 100
  // stored, 99.2 changes nothing and 98.9 writes anew.
  if (_tempTime > _dailyTaskRefreshTime + 1) {
    _tempTime = _dailyTaskRefreshTime;
    if (txtDailyTime)
      txtDailyTime->SetText(
          VornString::Format(ProgressionText::Get("Achievement/Reset"), FormatCountdown(_dailyTaskRefreshTime)));
  }
}

void AchievementView::OnClose(bool isShutdown, const std::any& userData) {
  if (_dailyContainer) _dailyContainer->OnClose();
  if (_achievementContainer) _achievementContainer->OnClose();
  if (_statisticContainer) _statisticContainer->OnClose();
  UiForm::OnClose(isShutdown, userData);
}

void AchievementView::OnCloseButtonClick() {
  Close(true);
  UIExtension::OpenUIForm(GameEntryBase::UI, UIFormId::HomeView);
}

// Asks both components afresh instead of using the event's data, so either event can refresh both
// dots. A component that is null leaves its dot off.
void AchievementView::SetRedDots() {
  FormChildren::SetActive(_objAchievementRed,
                          ProgressionEntry::Achievement && ProgressionEntry::Achievement->HaveCanGetReward());
  FormChildren::SetActive(_objDailyRed, ProgressionEntry::DailyTask && ProgressionEntry::DailyTask->HaveCanGetReward());
}

void AchievementView::OnAchievementGetReward(const AchievementGetRewardEventArgs&) { SetRedDots(); }
void AchievementView::OnDailyTaskGetReward(const DailyTaskGetRewardEventArgs&) { SetRedDots(); }

}  // namespace Vorn::Main
