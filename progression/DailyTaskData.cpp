/*
 * Holds the progress of one task and writes each change to the settings under its slot number. The
 * constructor either resets the slot or loads it, then works out whether the task is finished.
 * Counting can finish a task, and GetReward then allows one claim.
 */
#include "progression/DailyTaskData.h"

#include <limits>
#include <string>

#include "engine/app/SettingComponent.h"
#include "framework/GameEntryBase.h"
#include "shell/datatable/VornDailyTaskInfo.h"

namespace Vorn::Main {

namespace {
std::string CountKey(int slot) { return "DailyTaskDataCount" + std::to_string(slot); }
std::string FinishKey(int slot) { return "DailyTaskFinish" + std::to_string(slot); }
}  // namespace

DailyTaskData::DailyTaskData(int Index, const VornDailyTaskInfo* dailyTaskConfig, bool isNewTask)
    : dailyTaskInfo(dailyTaskConfig), taskIndex(Index) {
  // A null row gives id 0 and a target of 0, so the task counts as finished at once.
  dailyTaskID = dailyTaskConfig ? dailyTaskConfig->Id() : 0;
  maxCount = dailyTaskConfig ? dailyTaskConfig->Times : 0;
  if (isNewTask) {
    SaveData();
  } else if (auto* setting = GameEntryBase::Setting) {
    currentCount = setting->GetInt(CountKey(taskIndex), 0);
    isGetReward = setting->GetBool(FinishKey(taskIndex), false);
  }
  // Derived from count and target; the finished state itself is not stored.
  isFinish = currentCount >= maxCount;
}

void DailyTaskData::AddCount(int addCount) {
  // Added in 64 bits and clamped at both ends, so a large amount can't wrap around.
  int64_t sum = static_cast<int64_t>(currentCount) + addCount;
  if (sum > std::numeric_limits<int>::max()) sum = std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) sum = std::numeric_limits<int>::min();
  currentCount = static_cast<int>(sum);
  if (currentCount >= maxCount) isFinish = true;
  if (auto* setting = GameEntryBase::Setting) setting->SetInt(CountKey(taskIndex), currentCount);
}

void DailyTaskData::SetTotalCount(int totalCount) {
  // A total can only raise the count: with 7 reached, a total of 5 leaves 7.
  if (totalCount > currentCount) currentCount = totalCount;
  if (currentCount >= maxCount) isFinish = true;
  if (auto* setting = GameEntryBase::Setting) setting->SetInt(CountKey(taskIndex), currentCount);
}

bool DailyTaskData::GetReward() {
  if (!isFinish || isGetReward) return false;
  isGetReward = true;
  if (auto* setting = GameEntryBase::Setting) setting->SetBool(FinishKey(taskIndex), true);
  return true;
}

// The claim flag is written along with the count, as a reused slot may still hold true from an
// earlier task.
void DailyTaskData::SaveData() const {
  if (auto* setting = GameEntryBase::Setting) {
    setting->SetInt(CountKey(taskIndex), currentCount);
    setting->SetBool(FinishKey(taskIndex), isGetReward);
  }
}

}  // namespace Vorn::Main
