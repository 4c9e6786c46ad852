#pragma once
// The match flow's view of progression, answered by the progression components (each call does
// nothing, or gives the "no target" answer, while its component is absent).
#include "match/IMatchProgression.h"

namespace Vorn::Main {

class MatchProgression : public IMatchProgression {
 public:
  void UpdateAchievementData(const UpdateList& updateDic, int difficulty, int gameModel) override;
  int GetAchievementLimit(int achievementID) override;
  void GetAchievementFinishList(std::vector<int>& list) override;
  void UpdateDailyTaskData(const UpdateList& updateDic, int difficulty, int gameModel) override;
  bool IsAllTaskFinish() override;
  int GetDailyTaskLimit(int dailyTaskID) override;
  int curFinishTask() override;
  std::optional<std::vector<int>> GetSelectedPackageData(int gameid, bool useUnlock) override;
  int GamePackageUpdateEventId() override;
};

}  // namespace Vorn::Main
