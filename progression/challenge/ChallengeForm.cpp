/*
 * Draws the challenge list and the short-lived progress popup from the entries that
 * ChallengeManager keeps. Both forms find their widgets in OnInit, listen to the manager's
 * notification from OnOpen to OnClose, and pick out their own event type from it. The list form
 * reads the manager's entries as its scroll list asks for cells, and a click on a cell's button
 * hands the task id back to the manager. The popup instead holds a copy of one entry, passed in
 * when it opens, and reads the counter's current value at each draw.
 */
#include "progression/challenge/ChallengeForm.h"

#include <string>

#include "engine/app/EventComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ColorUtils.h"
#include "framework/GameEntryBase.h"
#include "framework/VornEventArgs.h"
#include "framework/VornString.h"
#include "framework/ui/ScrollList.h"
#include "progression/FormChildren.h"
#include "progression/counters/VornPlayerDataManager.h"
#include "shell/SoundExtension.h"

namespace Vorn::Main {

namespace {

constexpr int kClickSound = 202;

void PlayClick() { SoundExtension::PlaySoundById(GameEntryBase::Sound, kClickSound, false, "Sound"); }

// A counter that does not exist reads as 0, so its challenge shows no progress.
int CounterValue(int playerDataId) {
  const VornPlayerData* counter = VornPlayerDataManager::Instance()->GetDataById(playerDataId);
  return counter != nullptr ? counter->Value : 0;
}

// Counter 10 counts seconds shown as minutes, counter 11 seconds shown as hours.
int Shown(int playerDataId, int value) {
  // Integer division drops the remainder: 150 s on counter 10 shows 2, and 5400 s on counter 11
  // shows 1.
  if (playerDataId == 10) return value / 60;
  if (playerDataId == 11) return value / 3600;
  return value;
}

// A target of 0 or less gives a full bar and avoids dividing by zero. The ratio is not capped
// here: 15 of 10 gives 1.5.
float Fill(int value, int target) { return target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 1; }

}  // namespace

void ChallengeItem::Awake() {
  // A cell is a copy of the template: its references are found again in the copy.
  Stars.clear();
  // The search ends at the first missing number, so the template's stars must be numbered from
  // Star0 without gaps.
  for (int i = 0; auto* star = FormChildren::Find<engine::Image>(transform(), "Stars/Star" + std::to_string(i)); ++i)
    Stars.push_back(star);
  ProgressBar = FormChildren::Find<engine::Image>(transform(), "Progress/Fill");
  ProgressText = FormChildren::Find<engine::Text>(transform(), "ProgressText");
  RewardIcon = FormChildren::Find<engine::Image>(transform(), "RewardIcon");
  RewardNum = FormChildren::Find<engine::Text>(transform(), "RewardNum");
  Btn = FormChildren::Find<engine::Button>(transform(), "Btn");
  BtnText = FormChildren::Find<engine::Text>(transform(), "Btn/Text");
}

// A complete challenge shows its target on both sides, even when the counter has run past it. On
// counter 10 with a target of 600, a value of 150 gives "2/10", and completion gives "10/10".
std::string ChallengeForm::ProgressLabel(int playerDataId, int value, int target, bool complete) {
  const int shownTarget = Shown(playerDataId, target);
  return VornString::Format("{0}/{1}", complete ? shownTarget : Shown(playerDataId, value), shownTarget);
}

void ChallengeForm::OnInit(const std::any& userData) {
  UiForm::OnInit(userData);
  CloseBtn = FormChildren::Find<engine::Button>(transform(), "ContentNode/CloseBtn");
  ChallengeList = FormChildren::Find<Vorn::UI::ScrollList>(transform(), "ContentNode/ChallengeList");
  GoldText = FormChildren::Find<engine::Text>(transform(), "ContentNode/GoldNode/Text_Gold");
  GoldAddBtn = FormChildren::Find<engine::Button>(transform(), "ContentNode/GoldNode/GoldAddBtn");
  if (CloseBtn) CloseBtn->onClick().AddListener([this] { OnCloseClick(); });
  if (GoldAddBtn) GoldAddBtn->onClick().AddListener([this] { OnGoldAddClick(); });
  if (ChallengeList)
    ChallengeList->onItemRender = [this](int index, engine::GameObject* cell) { OnChallengeItemRender(index, cell); };
}

void ChallengeForm::OnOpen(const std::any& userData) {
  UiForm::OnOpen(userData);
  // This pairs with the Clear in OnClose, so a closed form no longer reacts to the manager.
  subscriptions_.Add(GameEntryBase::Event, ChallengeManager::NotificationId, this, &ChallengeForm::OnEvent);
  if (ChallengeList)
    ChallengeList->SetChildCountProperty(static_cast<int>(ChallengeManager::Instance()->ChallengeItemDatas.size()));
}

void ChallengeForm::OnClose(bool isShutdown, const std::any& userData) {
  subscriptions_.Clear();
  UiForm::OnClose(isShutdown, userData);
}

void ChallengeForm::OnEvent(void*, const engine::GameEventArgs& e) {
  // The cast relies on everything sent under NotificationId being a VornEventArgs. The type check
  // then drops the popup's notifications, which share that id.
  const auto& args = static_cast<const VornEventArgs&>(e);
  if (args.EventType() != ChallengeManager::RefreshChallengeForm || ChallengeList == nullptr) return;
  const int count = static_cast<int>(ChallengeManager::Instance()->ChallengeItemDatas.size());
  // The list is resized only when the number of entries changed. With the same number, redrawing
  // the cells in view is enough.
  if (ChallengeList->ChildCount() != count)
    ChallengeList->SetChildCountProperty(count);
  else
    ChallengeList->RefreshViewItem();
}

void ChallengeForm::OnChallengeItemRender(int index, engine::GameObject* child) {
  ChallengeManager* challenges = ChallengeManager::Instance();
  if (index < 0 || index >= static_cast<int>(challenges->ChallengeItemDatas.size()) || child == nullptr) return;
  // A copy is taken because the manager rebuilds its list when progress arrives, which would
  // invalidate a reference kept by the click listener below.
  const ChallengeItemData entry = challenges->ChallengeItemDatas[index];
  const VornTaskSystemInfo* row = challenges->GetTaskInfoById(entry.TaskItemData.TaskId);
  auto* item = child->GetComponent<ChallengeItem>();
  if (row == nullptr || item == nullptr) return;
  for (size_t i = 0; i < item->Stars.size(); ++i) {
    const int level = static_cast<int>(i);
    // Stars beyond the chain's length are hidden, and those below the current level get the first
    // sprite. For level 2 of 3 in a cell with five stars, stars 0 and 1 get the first sprite, star
    // 2 the second, and stars 3 and 4 are hidden.
    item->Stars[i]->gameObject()->SetActive(level < entry.MaxLevel);
    item->Stars[i]->SetSprite(level < entry.TaskLevel ? "Challenge/ui_bg_tiaozhanxing01"
                                                      : "Challenge/ui_bg_tiaozhanxing02");
  }
  const int value = CounterValue(entry.PlayerDataId), target = row->TaskTarget;
  if (item->ProgressText)
    item->ProgressText->SetText(ProgressLabel(entry.PlayerDataId, value, target, entry.IsComplete));
  if (item->ProgressBar) item->ProgressBar->SetFillAmount(Fill(value, target));
  // Status 1 means the reward has been claimed. That picks the third button sprite and the duller
  // text colour, whatever the counter says.
  const bool received = entry.TaskItemData.ReceiveStatus == 1;
  if (item->Btn) {
    auto* image = item->Btn->gameObject()->GetComponent<engine::Image>();
    std::string sprite = "Challenge/ui_bnt_tiaozhan03";
    std::string colour = "#C9C2B2";
    if (!received) {
      sprite = value < target ? "Challenge/ui_bnt_tiaozhan02" : "Challenge/ui_bnt_tiaozhan01";
      colour = "#F1FBFF";
    }
    if (image) image->SetSprite(sprite);
    if (item->BtnText) item->BtnText->SetColor(ColorUtils::TryParseHtmlString(colour));
    // Only a finished, unclaimed challenge can be pressed, so the other two states serve as plain
    // labels.
    item->Btn->SetInteractable(entry.IsComplete && !received);
    // The cell is reused for other entries: its one listener claims the entry it shows now.
    item->Btn->onClick().RemoveAllListeners();
    item->Btn->onClick().AddListener([this, entry] { OnChallengeItemClick(entry); });
  }
}

void ChallengeForm::OnChallengeItemClick(const ChallengeItemData& challengeItemData) {
  PlayClick();
  // The entry is the snapshot taken when the cell was drawn, and its state is tested again before
  // the claim because the manager raises the claimed-levels counter on each call.
  if (challengeItemData.IsComplete && challengeItemData.TaskItemData.ReceiveStatus != 1)
    ChallengeManager::Instance()->ReceiveTaskReward(challengeItemData.TaskItemData.TaskId);
}

void ChallengeForm::OnCloseClick() {
  PlayClick();
  Close(true);
}

void ChallengeForm::OnGoldAddClick() { PlayClick(); }

void ChallengePopupForm::OnInit(const std::any& userData) {
  UiForm::OnInit(userData);
  taskIcon = FormChildren::Find<engine::Image>(transform(), "Bg/Icon");
  taskBar = FormChildren::Find<engine::Image>(transform(), "Bg/ProgressBg/ProgressBar");
  progressText = FormChildren::Find<engine::Text>(transform(), "Bg/ProgressBg/Text");
}

void ChallengePopupForm::OnOpen(const std::any& userData) {
  UiForm::OnOpen(userData);
  // Without a ChallengeItemData as user data, the popup keeps the entry it already had.
  if (const auto* entry = std::any_cast<ChallengeItemData>(&userData)) challengeItemData = *entry;
  countDown = 2;
  InitUI();
  subscriptions_.Add(GameEntryBase::Event, ChallengeManager::NotificationId, this, &ChallengePopupForm::OnEvent);
}

void ChallengePopupForm::OnClose(bool isShutdown, const std::any& userData) {
  subscriptions_.Clear();
  UiForm::OnClose(isShutdown, userData);
}

void ChallengePopupForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // The time left runs on elapseSeconds. OnOpen sets it to 2, and RefreshUI can lengthen it while
  // the popup is open.
  countDown -= elapseSeconds;
  if (countDown <= 0) Close(true);
}

void ChallengePopupForm::OnEvent(void*, const engine::GameEventArgs& e) {
  const auto& args = static_cast<const VornEventArgs&>(e);
  if (args.EventType() == ChallengeManager::RefreshChallengePopupForm) RefreshUI(args.UserData());
}

void ChallengePopupForm::Draw(bool complete) {
  // The row is looked up again at each draw. If there is none, the widgets keep what they showed.
  taskSystemInfo = ChallengeManager::Instance()->GetTaskInfoById(challengeItemData.TaskItemData.TaskId);
  if (taskSystemInfo == nullptr) return;
  const int value = CounterValue(taskSystemInfo->PlayerDataId), target = taskSystemInfo->TaskTarget;
  if (taskIcon) taskIcon->SetSprite(complete ? "Challenge/ui_bg_renwulan-gou" : "Challenge/ui_bg_renwulan-xing");
  if (progressText) progressText->SetText(VornString::Format("{0}/{1}", complete ? target : value, target));
  if (taskBar) taskBar->SetFillAmount(Fill(value, target));
}

void ChallengePopupForm::InitUI() { Draw(challengeItemData.IsComplete); }

void ChallengePopupForm::RefreshUI(const std::any& otherData) {
  const auto* other = std::any_cast<ChallengeItemData>(&otherData);
  // Progress of another chain, or any progress after the held entry was complete, neither redraws
  // the popup nor keeps it open longer.
  if (other == nullptr || other->TaskItemData.TaskType != challengeItemData.TaskItemData.TaskType ||
      challengeItemData.IsComplete)
    return;
  // With 1.5 s left the popup gets 3.5 s. With 5 s left it gets 6 s, not 7.
  countDown = std::min(countDown + 2, 6.f);
  Draw(challengeItemData.IsComplete);
}

}  // namespace Vorn::Main
