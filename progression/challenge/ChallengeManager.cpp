/*
 * Turns the saved task items into one list entry per run of equal task types and reports progress
 * to the challenge forms. InitManager loads the tasks, hooks into the player counters and builds
 * the list. From then on, a counter change that concerns a listed entry rebuilds the list, which
 * also notifies the list form, and may then open or refresh the popup. Pointers into the list do
 * not survive a rebuild.
 */
#include "progression/challenge/ChallengeManager.h"

#include <algorithm>

#include "framework/GameEntryBase.h"
#include "framework/VornNotification.h"
#include "progression/counters/VornPlayerDataManager.h"
#include "shell/UIExtension.h"
#include "shell/UIFormId.h"
#include "shell/datatable/VornPlayerDataInfo.h"

namespace Vorn::Main {

void ChallengeManager::InitManager(int systemType, const std::string& dataKeyName) {
  VornTaskSystemManager<ChallengeManager>::InitManager(systemType, dataKeyName);
  ChallengeItemDatas.clear();
  comparer = {};
  // InitManager can run again, but the listener is added once. A second one would handle each
  // counter change twice.
  if (!listening_) {
    VornPlayerDataManager::Instance()->OnValueChange.push_back([this](int type) { OnChallengeProgress(type); });
    listening_ = true;
  }
  InitChallengeItemDatas();
}

ChallengeItemData ChallengeManager::CreateNewChallengeItemData(const VornTaskItemData& item, int level) const {
  ChallengeItemData d;
  d.TaskLevel = level;
  d.TaskItemData = item;
  if (const VornTaskSystemInfo* row = GetTaskInfoById(item.TaskId)) {
    d.PlayerDataId = row->PlayerDataId;
    const VornPlayerData* counter = VornPlayerDataManager::Instance()->GetDataById(row->PlayerDataId);
    d.IsComplete = counter != nullptr && counter->Value >= row->TaskTarget;
  }
  // The number of tasks sharing this task type is the chain's length, which the form shows as
  // stars.
  d.MaxLevel = static_cast<int>(std::count_if(m_Data.taskItemDatas.begin(), m_Data.taskItemDatas.end(),
                                              [&](const VornTaskItemData& i) { return i.TaskType == item.TaskType; }));
  return d;
}

// Tasks of one chain must stand next to each other in level order, because a change of type starts
// a new chain at level 1. In a chain of three with the first claimed, the level rises to 2, the
// second task becomes the entry and the third is skipped.
void ChallengeManager::InitChallengeItemDatas() {
  ChallengeItemDatas.clear();
  const std::vector<VornTaskItemData>& items = m_Data.taskItemDatas;
  int currentType = 0, level = 0;
  bool chainHasEntry = false;
  for (size_t i = 0; i < items.size(); ++i) {
    const VornTaskItemData& item = items[i];
    if (item.TaskType != currentType) {
      currentType = item.TaskType;
      level = 1;
      chainHasEntry = false;
    }
    if (item.ReceiveStatus == 1) {
      const bool lastOfRun = i + 1 == items.size() || items[i + 1].TaskType != item.TaskType;
      if (!lastOfRun) {
        ++level;
        continue;
      }
      // A chain claimed to the end still keeps an entry, its last task: three claimed tasks give
      // one entry at level 3.
      if (!chainHasEntry) ChallengeItemDatas.push_back(CreateNewChallengeItemData(item, level));
      chainHasEntry = true;
      continue;
    }
    if (chainHasEntry) continue;
    ChallengeItemDatas.push_back(CreateNewChallengeItemData(item, level));
    chainHasEntry = true;
  }
  SortItemDatas();
}

void ChallengeManager::SortItemDatas() {
  // A stable sort keeps entries that compare equal in chain order, so they do not swap places
  // between rebuilds.
  std::stable_sort(ChallengeItemDatas.begin(), ChallengeItemDatas.end(), comparer);
  VornNotification::Push(this, NotificationId, RefreshChallengeForm);
}

ChallengeItemData* ChallengeManager::GetChallengeItemDataByPlayerDataId(int playerDataType) {
  VornPlayerDataManager* counters = VornPlayerDataManager::Instance();
  for (ChallengeItemData& d : ChallengeItemDatas)
    if (const VornPlayerDataInfo* row = counters->GetInfoById(d.PlayerDataId); row && row->DataType == playerDataType)
      return &d;
  return nullptr;
}

void ChallengeManager::OnChallengeProgress(int playerDataType) {
  ChallengeItemData* before = GetChallengeItemDataByPlayerDataId(playerDataType);
  if (before == nullptr) return;
  // This is saved before the rebuild, which leaves the old pointer dangling. The entry is then
  // looked up anew.
  const bool wasComplete = before->IsComplete;
  InitChallengeItemDatas();
  ChallengeItemData* entry = GetChallengeItemDataByPlayerDataId(playerDataType);
  if (entry == nullptr) return;
  const VornTaskSystemInfo* row = GetTaskInfoById(entry->TaskItemData.TaskId);
  if (row == nullptr) return;
  bool popup = false;
  // Popup 3 never shows the popup, and 2 shows it just when the target is reached. Other values
  // show it on each progress up to and including the completing one.
  if (row->Popup == 3)
    popup = false;
  else if (row->Popup == 2)
    popup = !wasComplete && entry->IsComplete;
  else
    popup = !wasComplete;
  if (!popup) return;
  engine::UIComponent* ui = GameEntryBase::UI;
  // A popup already on screen gets the new entry by notification, so a second one is not opened
  // over it.
  if (ui != nullptr && UIExtension::HasUIForm(ui, UIFormId::ChallengePopupForm))
    VornNotification::Push(this, NotificationId, RefreshChallengePopupForm, *entry);
  else if (ui != nullptr)
    UIExtension::OpenUIForm(ui, UIFormId::ChallengePopupForm, *entry);
}

// Callers must check that the reward is due, since each call adds 1 to the claimed-levels counter.
// The form is notified last, after both the claim and the counter.
void ChallengeManager::ReceiveTaskReward(int taskId) {
  VornTaskSystemManager<ChallengeManager>::ReceiveTaskReward(taskId);
  VornPlayerDataManager::Instance()->AddValue(ClaimedLevelsDataType, 1);
  VornNotification::Push(this, NotificationId, RefreshChallengeForm);
}

}  // namespace Vorn::Main
