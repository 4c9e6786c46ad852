/*
 * Forwards the match flow's updates and questions to the progression components. Each call looks
 * its component up in ProgressionEntry instead of holding a pointer, so one object can serve
 * before the components are registered and after they are cleared.
 */
#include "progression/MatchProgression.h"

#include "progression/AchievementComponent.h"
#include "progression/DailyTaskComponent.h"
#include "progression/GamePackageComponent.h"
#include "progression/GamePackageUpdateEventArgs.h"
#include "progression/ProgressionEntry.h"

namespace Vorn::Main {

void MatchProgression::UpdateAchievementData(const UpdateList& updateDic, int difficulty, int gameModel) {
  if (auto* a = ProgressionEntry::Achievement) a->UpdateData(updateDic, difficulty, gameModel);
}

int MatchProgression::GetAchievementLimit(int achievementID) {
  auto* a = ProgressionEntry::Achievement;
  return a ? a->GetAchievementLimit(achievementID) : AchievementComponent::NoLimit;
}

void MatchProgression::GetAchievementFinishList(std::vector<int>& list) {
  if (auto* a = ProgressionEntry::Achievement) {
    a->GetAchievementFinishList(list);
  } else {
    // The interface's own version decides what the list holds when there is no achievement
    // component.
    IMatchProgression::GetAchievementFinishList(list);
  }
}

void MatchProgression::UpdateDailyTaskData(const UpdateList& updateDic, int difficulty, int gameModel) {
  if (auto* d = ProgressionEntry::DailyTask) d->UpdateData(updateDic, difficulty, gameModel);
}

bool MatchProgression::IsAllTaskFinish() {
  auto* d = ProgressionEntry::DailyTask;
  return d ? d->IsAllTaskFinish() : false;
}

int MatchProgression::GetDailyTaskLimit(int dailyTaskID) {
  auto* d = ProgressionEntry::DailyTask;
  return d ? d->GetDailyTaskLimit(dailyTaskID) : DailyTaskComponent::NoLimit;
}

int MatchProgression::curFinishTask() {
  auto* d = ProgressionEntry::DailyTask;
  return d ? d->CurFinishTask() : 0;
}

std::optional<std::vector<int>> MatchProgression::GetSelectedPackageData(int gameid, bool useUnlock) {
  auto* p = ProgressionEntry::GamePackage;
  const std::vector<int32_t>* list = p ? p->GetSelectedPackageData(gameid, useUnlock) : nullptr;
  // No list at all gives nullopt, while an empty list gives an empty vector, so the caller can
  // tell the two apart. The ids are copied, so the result stays valid when the selection changes
  // later.
  if (!list) return std::nullopt;
  return std::vector<int>(list->begin(), list->end());
}

// Lets the match listen for package changes by number, without naming the event class.
int MatchProgression::GamePackageUpdateEventId() { return GamePackageUpdateEventArgs::EventId(); }

}  // namespace Vorn::Main
