/*
 * Lists today's tasks as a column of reusable rows. OnShow draws the list and then subscribes;
 * claim and refresh events redraw it, and a currency event only updates the refresh buttons.
 * Clicks change the task component, and the rows follow through its events. OnClose ends the
 * subscriptions, so the next OnShow has to draw from the current data again.
 */
#include "progression/DailyContainer.h"

#include <algorithm>

#include "engine/app/EventComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameEntryBase.h"
#include "progression/CurrencyChangedEventArgs.h"
#include "progression/DailyTaskComponent.h"
#include "progression/DailyTaskGetRewardEventArgs.h"
#include "progression/DailyTaskItem.h"
#include "progression/DailyTaskRefreshEventArgs.h"
#include "progression/DailyTaskUpdateEventArgs.h"
#include "progression/FormChildren.h"
#include "progression/ProgressionEntry.h"
#include "shell/datatable/VornDailyTaskInfo.h"

namespace Vorn::Main {

void DailyContainer::OnInit() {
  if (!_transContent) _transContent = transform()->Find("Items");
  // The listener is added here, not in OnShow, so showing the tab repeatedly does not stack up
  // claims.
  if (auto* b = FormChildren::Find<engine::Button>(transform(), "ClaimAllButton"))
    b->onClick().AddListener([this] { OnClaimAllButtonClick(); });
}

void DailyContainer::OnShow() {
  Rebuild();
  auto* events = GameEntryBase::Event;
  subscriptions_.Add(events, this, &DailyContainer::OnDailyTaskUpdate);
  subscriptions_.Add(events, this, &DailyContainer::OnDailyTaskChanged);
  subscriptions_.Add(events, this, &DailyContainer::OnDailyTaskRefresh);
  subscriptions_.Add(events, this, &DailyContainer::OnCurrencyChanged);
}

void DailyContainer::OnClose() { subscriptions_.Clear(); }

void DailyContainer::Rebuild() {
  // Hides each row first; with fewer tasks than before, the surplus rows stay hidden and are kept
  // for later.
  for (auto* item : _dailyTaskItems) item->gameObject()->SetActive(false);
  auto* daily = ProgressionEntry::DailyTask;
  if (!daily || !_transContent) return;
  std::vector<const DailyTaskData*> tasks;
  // Borrowed pointers: the task component owns the data and may replace it later, so they are not
  // kept past this call.
  for (const auto& t : daily->CurDailyTaskDic()) tasks.push_back(t.get());
  // Finished but unclaimed tasks come first, then open ones, then claimed ones, each group by
  // rising difficulty. Ties keep the order of the task list.
  std::stable_sort(tasks.begin(), tasks.end(), [](const DailyTaskData* a, const DailyTaskData* b) {
    if (a->isGetReward != b->isGetReward) return !a->isGetReward;
    if (a->isFinish != b->isFinish) return a->isFinish;
    return a->dailyTaskInfo->Difficulty < b->dailyTaskInfo->Difficulty;
  });
  while (_dailyTaskItems.size() < tasks.size()) _dailyTaskItems.push_back(DailyTaskItem::Create(_transContent));
  for (size_t i = 0; i < tasks.size(); ++i) {
    DailyTaskItem* item = _dailyTaskItems[i];
    item->gameObject()->SetActive(true);
    // Rows sit at 0, -150 and -300; with a row height of 140 this leaves a gap of 10.
    item->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -150.0f * i});
    item->SetData(*tasks[i]);
  }
}

void DailyContainer::OnClaimAllButtonClick() {
  if (ProgressionEntry::DailyTask) ProgressionEntry::DailyTask->ClaimAll();
}

void DailyContainer::OnDailyTaskUpdate(const DailyTaskUpdateEventArgs&) {}
void DailyContainer::OnDailyTaskChanged(const DailyTaskGetRewardEventArgs&) { Rebuild(); }
void DailyContainer::OnDailyTaskRefresh(const DailyTaskRefreshEventArgs&) { Rebuild(); }

// The balance decides only whether a paid refresh is affordable, so no sorting or redrawing is
// needed.
void DailyContainer::OnCurrencyChanged(const CurrencyChangedEventArgs&) {
  for (auto* item : _dailyTaskItems)
    if (item->gameObject()->activeSelf()) item->UpdateRefreshButton();
}

}  // namespace Vorn::Main
