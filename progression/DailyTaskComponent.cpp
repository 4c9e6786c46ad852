/*
 * Draws, restores, advances, pays and replaces the tasks of the day. Init compares the stored day
 * with today and either reads the saved set back or draws a new one; Update counts down to
 * midnight and then repeats the day check. Match results enter through UpdateData, claims through
 * GetReward and replacements through RefreshDailyTask. The list owns the task objects, while slot
 * and id pairs are stored here and each task stores its own progress, so the list text and the
 * slots must stay in step.
 */
#include "progression/DailyTaskComponent.h"

#include <algorithm>
#include <charconv>

#include "engine/app/EventComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/core/Random.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "framework/GameEntryBase.h"
#include "framework/VornDebug.h"
#include "match/events/GameStartEventArgs.h"
#include "progression/AchievementUpdateEventArgs.h"
#include "progression/CurrencyComponent.h"
#include "progression/DailyTaskGetRewardEventArgs.h"
#include "progression/DailyTaskRefreshEventArgs.h"
#include "progression/ProgressionEntry.h"
#include "progression/ProgressionEvents.h"
#include "progression/RewardComponent.h"
#include "shell/DataTableRows.h"
#include "shell/TovraAnalytics.h"
#include "shell/datatable/VornDailyTaskInfo.h"

namespace Vorn::Main {

namespace {
using Rows = DataTableRows<VornDailyTaskInfo>;

// The whole text must be a number: "17" passes, while "17x" and an empty piece fail. That keeps a
// damaged list entry from being read as a different task.
bool ParseInt(const std::string& text, int& out) {
  auto res = std::from_chars(text.data(), text.data() + text.size(), out);
  return res.ec == std::errc() && res.ptr == text.data() + text.size() && !text.empty();
}
}  // namespace

int DailyTaskComponent::TodayOfYear() { return engine::Clock::LocalNow().dayOfYear; }

// At 23:59:30.500 the day is 86370.5 seconds old, which leaves 29.5.
double DailyTaskComponent::SecondsToLocalMidnight() {
  engine::DateTime now = engine::Clock::LocalNow();
  double ofDay = now.hour * 3600.0 + now.minute * 60.0 + now.second + now.millisecond / 1000.0;
  return 86400.0 - ofDay;
}

void DailyTaskComponent::Init() {
  _curDailyTaskDic.clear();
  _curFinishTask = 0;
  if (GetNextRefreshTime() <= 0)
    CreateDailyTask(true);
  else
    CreateDailyTask(false);
  // Repeated here because CreateDailyTask returns early on an empty table; without it the
  // countdown could keep its huge initial value.
  _nextRefreshTime = static_cast<double>(static_cast<float>(SecondsToLocalMidnight()));
  subscriptions_.Add(GameEntryBase::Event, this, &DailyTaskComponent::OnGameStartEvent);
}

void DailyTaskComponent::OnDestroy() { subscriptions_.Clear(); }

void DailyTaskComponent::OnGameStartEvent(const GameStartEventArgs&) { OnGameStart(); }

void DailyTaskComponent::Update() {
  _nextRefreshTime -= engine::Time::deltaTime();
  // The countdown only triggers the check; the local date decides whether a new set is due.
  if (_nextRefreshTime < 0) TryRefreshDailyTask();
}

// Tries random ids first and scans the table only when those fail. Excluded ids are refused in
// both passes, so 0 comes back when each row is excluded or the table is empty.
int DailyTaskComponent::PickRow(const std::vector<int>& excludedIds,
                                const std::vector<const VornDailyTaskInfo*>& others) const {
  auto rows = Rows::All();
  int n = static_cast<int>(rows.size());
  if (n == 0) return 0;
  auto excluded = [&](int id) { return std::find(excludedIds.begin(), excludedIds.end(), id) != excludedIds.end(); };
  // Conflicts with the rule: a shared game or a shared difficulty with a task already chosen.
  auto conflicts = [&](const VornDailyTaskInfo& row) {
    int c = 0;
    // Each shared property counts one. Against tasks of game 3, difficulty 1 and game 5,
    // difficulty 2, a row of game 3, difficulty 2 scores 2.
    for (const auto* o : others) c += (o->Game == row.Game) + (o->Difficulty == row.Difficulty);
    return c;
  };
  for (int tries = 0; tries < MaxDrawTries; ++tries) {
    // The number drawn is used directly as an id, so an id without a row simply costs one try.
    int id = engine::Random::Range(1, n + 1);
    const VornDailyTaskInfo* row = Rows::Get(id);
    if (row && !excluded(id) && conflicts(*row) == 0) return id;
  }
  // The table did not offer a fitting row in time: take the row that breaks the rule least.
  const VornDailyTaskInfo* best = nullptr;
  int bestConflicts = 0;
  for (const auto* row : rows) {
    if (!row || excluded(row->Id())) continue;
    int c = conflicts(*row);
    // The strict comparison keeps the earliest row in table order among equals.
    if (!best || c < bestConflicts) {
      best = row;
      bestConflicts = c;
    }
  }
  // A best row with 0 conflicts was merely missed by the random tries and is no reason for an
  // error message.
  if (best && bestConflicts > 0)
    VornDebug::Error("Daily tasks: no row of another game and difficulty is left; task " + std::to_string(best->Id()) +
                     " is taken.");
  return best ? best->Id() : 0;
}

// With isNew a set is drawn and its slots are reset; otherwise the stored set is read back,
// falling back to a draw when nothing usable is found. An empty table leaves the current set and
// the stored day untouched.
void DailyTaskComponent::CreateDailyTask(bool isNew) {
  if (Rows::All().empty()) return;
  auto* setting = GameEntryBase::Setting;
  if (!isNew) {
    std::string text = setting ? setting->GetString(DailyTaskListKey) : "";
    if (text.empty()) {
      CreateDailyTask(true);
      return;
    }
    std::vector<std::string> pieces;
    size_t start = 0;
    // Splits at each bar. The text "0|17|1|52|2|88|" gives seven pieces, the last one empty, and
    // the integer division below turns them into three pairs.
    for (size_t pos; (pos = text.find('|', start)) != std::string::npos; start = pos + 1)
      pieces.push_back(text.substr(start, pos - start));
    pieces.push_back(text.substr(start));
    _curDailyTaskDic.clear();
    int pairs = static_cast<int>(pieces.size()) / 2;
    for (int i = 0; i < pairs && i < TaskCount; ++i) {
      int slot = 0, id = 0;
      const VornDailyTaskInfo* row = nullptr;
      if (ParseInt(pieces[2 * i], slot) && ParseInt(pieces[2 * i + 1], id)) row = Rows::Get(id);
      // A repeated id is dropped as well, because GetTask finds tasks by id and would never reach
      // the second one.
      if (!row || GetTask(id)) {
        VornDebug::Error("Daily tasks: stored entry '" + pieces[2 * i] + "|" + pieces[2 * i + 1] + "' is not a task.");
        continue;
      }
      // Passing false makes the task load the progress and claim flag of its slot.
      _curDailyTaskDic.push_back(std::make_unique<DailyTaskData>(slot, row, false));
    }
    if (_curDailyTaskDic.empty()) {
      // Nothing readable was stored: a fresh set rather than a day without tasks.
      CreateDailyTask(true);
      return;
    }
    freeRefreshCount = setting ? setting->GetInt(DailyFreeRefreshCountKey, MaxFreeRefreshCount) : MaxFreeRefreshCount;
    FinishSetUp();
    return;
  }

  _curDailyTaskDic.clear();
  std::vector<int> ids;
  std::vector<const VornDailyTaskInfo*> chosen;
  for (int slot = 0; slot < TaskCount; ++slot) {
    // Both lists grow with each pick, so a later slot avoids the games and difficulties of the
    // earlier ones.
    int id = PickRow(ids, chosen);
    // A table with fewer rows than TaskCount gives a shorter set, not repeated tasks.
    if (id == 0) break;
    const VornDailyTaskInfo* row = Rows::Get(id);
    ids.push_back(id);
    chosen.push_back(row);
    // Passing true overwrites the slot, so progress left by the previous task there is not
    // inherited.
    _curDailyTaskDic.push_back(std::make_unique<DailyTaskData>(slot, row, true));
  }
  if (setting) setting->SetInt(DailyLoginCountKey, setting->GetInt(DailyLoginCountKey, 0) + 1);
  ProgressionEvents::Fire(this, AchievementUpdateEventArgs::Create(53, 1, 0, 0, 0));
  ProgressionEvents::Fire(this, AchievementUpdateEventArgs::Create(54, 1, 0, 0, 0));
  freeRefreshCount = MaxFreeRefreshCount;
  if (setting) setting->SetInt(DailyFreeRefreshCountKey, freeRefreshCount);
  SaveTaskList();
  FinishSetUp();
}

// Shared end of both ways to build a set. Storing today's number makes GetNextRefreshTime positive
// for the rest of the day, so another start restores this set and does not draw again.
void DailyTaskComponent::FinishSetUp() {
  // Cleared first because IsAllTaskFinish holds on to true and would otherwise carry over the
  // previous set's answer.
  _isAllFinish = false;
  IsAllTaskFinish();
  if (GameEntryBase::Setting) GameEntryBase::Setting->SetInt(GetTaskDayKey, TodayOfYear());
  _nextRefreshTime = static_cast<double>(static_cast<float>(SecondsToLocalMidnight()));
}

std::string DailyTaskComponent::TaskListText() const {
  std::string text;
  for (const auto& task : _curDailyTaskDic)
    text += std::to_string(task->taskIndex) + "|" + std::to_string(task->dailyTaskID) + "|";
  return text;
}

void DailyTaskComponent::SaveTaskList() const {
  if (GameEntryBase::Setting) GameEntryBase::Setting->SetString(DailyTaskListKey, TaskListText());
}

// The list keeps ownership; the pointer is valid only until the task is replaced or the set is
// rebuilt.
DailyTaskData* DailyTaskComponent::GetTask(int dailyTaskID) const {
  for (const auto& task : _curDailyTaskDic)
    if (task->dailyTaskID == dailyTaskID) return task.get();
  return nullptr;
}

// Once true, the answer is kept until FinishSetUp clears it. An empty list counts as finished.
bool DailyTaskComponent::IsAllTaskFinish() {
  if (_isAllFinish) return true;
  for (const auto& task : _curDailyTaskDic)
    if (!task->isFinish) return false;
  _isAllFinish = true;
  return true;
}

// Takes pairs of task id and amount to add. A match counts when its difficulty is at least the
// row's and its model is listed: for difficulty 2 and models 1 and 3, a match of difficulty 3 in
// model 3 counts, one of difficulty 1 or in model 2 does not.
void DailyTaskComponent::UpdateData(const std::vector<std::pair<int, int>>& updateDic, int difficulty, int gameModel) {
  for (const auto& [id, amount] : updateDic) {
    DailyTaskData* task = GetTask(id);
    if (!task || task->isFinish || !task->dailyTaskInfo) continue;
    const auto& row = *task->dailyTaskInfo;
    if (difficulty < row.Difficulty) continue;
    if (std::find(row.Model.begin(), row.Model.end(), gameModel) == row.Model.end()) continue;
    ApplyProgress(*task, amount, 0);
  }
}

// Adds first and then applies a total, where 0 means that no total is given.
void DailyTaskComponent::ApplyProgress(DailyTaskData& task, int addCount, int totalCount) {
  // Taken before the count changes, so the analytics events and the counter fire only on the step
  // from open to finished.
  bool wasFinished = task.isFinish;
  task.AddCount(addCount);
  if (totalCount != 0) task.SetTotalCount(totalCount);
  if (wasFinished || !task.isFinish) return;
  if (auto* analytics = ProgressionEntry::Analytics) {
    analytics->OnInsightAchievementEvent("mission_complete", task.dailyTaskInfo->Game, task.dailyTaskID);
    analytics->OnInsightUserAddDic("total_mission_count", 1);
  }
  // Counts tasks finished since the last match start, which sets it back to 0.
  ++_curFinishTask;
}

int DailyTaskComponent::GetDailyTaskLimit(int dailyTaskID) const {
  DailyTaskData* task = GetTask(dailyTaskID);
  // An id outside today's set has no limit; GetAchievementLimit instead looks through the whole
  // table and gives 0 for an unknown id.
  return task && task->dailyTaskInfo ? task->dailyTaskInfo->Value : NoLimit;
}

void DailyTaskComponent::GetReward(int achievementID) {
  DailyTaskData* task = GetTask(achievementID);
  if (!task) return;
  const auto& row = *task->dailyTaskInfo;
  // The claim flag is set inside this call before any gold is paid, so a repeated claim on the
  // same task pays nothing.
  if (task->GetReward()) {
    if (ProgressionEntry::Analytics)
      ProgressionEntry::Analytics->OnInsightGoldGetEvent("gold_get", GoldScene, achievementID, 0, row.Reward);
    if (ProgressionEntry::Reward) ProgressionEntry::Reward->Get(RewardType::Gold, row.Reward);
    if (auto* setting = GameEntryBase::Setting)
      setting->SetInt(DailyTaskCountKey, setting->GetInt(DailyTaskCountKey, 0) + 1);
  }
  // Sent for an unpaid attempt too, which makes the open task list redraw either way.
  ProgressionEvents::Fire(this, DailyTaskGetRewardEventArgs::Create(achievementID, row.Game));
}

void DailyTaskComponent::ClaimAll() {
  // Ids are copied first, so the loop does not rely on the list staying unchanged while rewards
  // are handed out.
  std::vector<int> ids;
  for (const auto& task : _curDailyTaskDic) ids.push_back(task->dailyTaskID);
  for (int id : ids) GetReward(id);
}

// Swaps one task for another in the same slot. The checks and the draw come before any change, so
// each early return leaves the set, the free count and the gold as they were.
void DailyTaskComponent::RefreshDailyTask(int dailyTaskID) {
  int balance = ProgressionEntry::Currency ? ProgressionEntry::Currency->Get(CurrencyType::Gold) : 0;
  auto it = std::find_if(_curDailyTaskDic.begin(), _curDailyTaskDic.end(),
                         [&](const auto& t) { return t->dailyTaskID == dailyTaskID; });
  if (it == _curDailyTaskDic.end()) return;
  // Either means of payment is enough: 0 gold with one free refresh goes on, 4 gold with none
  // stops here.
  if (balance < RefreshGoldCount() && freeRefreshCount <= 0) return;

  // The old id is excluded so the task really changes, but its row is not among the others, so its
  // game and difficulty may be used again.
  std::vector<int> ids = {dailyTaskID};
  std::vector<const VornDailyTaskInfo*> others;
  for (const auto& t : _curDailyTaskDic) {
    if (t->dailyTaskID == dailyTaskID) continue;
    ids.push_back(t->dailyTaskID);
    others.push_back(t->dailyTaskInfo);
  }
  int id = PickRow(ids, others);
  if (id == 0) {
    VornDebug::Error("Daily tasks: the table has no other task to replace task " + std::to_string(dailyTaskID) + ".");
    return;  // the task stays, nothing is paid
  }
  // Read before the erase, which destroys the task and makes the iterator unusable.
  int slot = (*it)->taskIndex;
  _curDailyTaskDic.erase(it);
  const VornDailyTaskInfo* row = Rows::Get(id);
  // The new task goes to the end but keeps the slot. Replacing 52 by 40 in "0|17|1|52|2|88|" gives
  // "0|17|2|88|1|40|", which is why the slot number is stored with each id.
  _curDailyTaskDic.push_back(std::make_unique<DailyTaskData>(slot, row, true));

  auto* setting = GameEntryBase::Setting;
  // Free refreshes are used up before gold is touched.
  if (freeRefreshCount > 0) {
    --freeRefreshCount;
    if (setting) setting->SetInt(DailyFreeRefreshCountKey, freeRefreshCount);
  } else {
    if (ProgressionEntry::Analytics)
      ProgressionEntry::Analytics->OnInsightGoldCostEvent("gold_cost", GoldScene, row->Game, 0, RefreshGoldCount(), id);
    // The balance was compared with this same price above, before the draw.
    if (ProgressionEntry::Currency) ProgressionEntry::Currency->Sub(CurrencyType::Gold, RefreshGoldCount());
  }
  SaveTaskList();
  ProgressionEvents::Fire(this, DailyTaskRefreshEventArgs::Create());
}

bool DailyTaskComponent::HaveCanGetReward() const {
  for (const auto& task : _curDailyTaskDic)
    if (task->isFinish && !task->isGetReward) return true;
  return false;
}

// Returns 0 when the stored day is not today. Otherwise it also resets the running countdown from
// the clock, so calling it is more than a query.
double DailyTaskComponent::GetNextRefreshTime() {
  int stored = GameEntryBase::Setting ? GameEntryBase::Setting->GetInt(GetTaskDayKey, 0) : 0;
  if (stored != TodayOfYear()) return 0;
  _nextRefreshTime = static_cast<double>(static_cast<float>(SecondsToLocalMidnight()));
  return _nextRefreshTime;
}

void DailyTaskComponent::TryRefreshDailyTask() {
  // A countdown that ended early is corrected by this call and no new set is drawn.
  if (GetNextRefreshTime() > 0) return;
  bool hadRows = !Rows::All().empty();
  CreateDailyTask(true);
  // Needed for an empty table, where CreateDailyTask changes nothing; a negative countdown would
  // bring Update back here in each frame.
  _nextRefreshTime = static_cast<double>(static_cast<float>(SecondsToLocalMidnight()));
  // Without rows the set did not change, so there is nothing to redraw.
  if (hadRows) ProgressionEvents::Fire(this, DailyTaskRefreshEventArgs::Create());
}

int DailyTaskComponent::GetAllFinishCount() const {
  return GameEntryBase::Setting ? GameEntryBase::Setting->GetInt(DailyTaskCountKey, 0) : 0;
}

int DailyTaskComponent::GetAchievementLimit(int achievementID) const {
  const VornDailyTaskInfo* row = Rows::Get(achievementID);
  return row ? row->Value : 0;
}

}  // namespace Vorn::Main
