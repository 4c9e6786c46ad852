#pragma once
// Three tasks a day from "DailyTaskInfo", of three different games and difficulties, drawn anew on
// the first start of a local day and at local midnight; replaceable three times a day for free,
// then for 5 gold. The set is stored as "slot|id|" pairs under "DailyTaskListKey"; an unreadable
// list draws a fresh set, and a table that cannot give three tasks of different games and
// difficulties within MaxDrawTries draws gives the rows that break the rule least. The day comes
// from engine::Clock's local date; the midnight countdown runs on frame time and is checked
// against the clock when it ends.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/EventSubscriptions.h"
#include "engine/app/FrameworkComponent.h"
#include "progression/DailyTaskData.h"

namespace Vorn::Main {

class GameStartEventArgs;

class DailyTaskComponent : public engine::FrameworkComponent {
 public:
  static constexpr const char* GetTaskDayKey = "NextDailyTaskTime";
  static constexpr const char* DailyTaskListKey = "DailyTaskListKey";
  static constexpr const char* DailyFreeRefreshCountKey = "DailyFreeRefreshCountKey";
  static constexpr const char* DailyLoginCountKey = "DailyLoginCountKey";
  static constexpr const char* DailyTaskCountKey = "DailyTaskCountKey";
  static constexpr int MaxFreeRefreshCount = 3;
  static constexpr int NoLimit = 2147483647;
  static constexpr int GoldScene = 3;
  // Random tries of a draw before the best row found is taken.
  static constexpr int MaxDrawTries = 64;

  int TaskCount = 3;
  int freeRefreshCount = MaxFreeRefreshCount;
  int RefreshGoldCount() const { return 5; }

  void Init();
  void Update() override;
  void OnDestroy() override;

  bool IsAllTaskFinish();
  void UpdateData(const std::vector<std::pair<int, int>>& updateDic, int difficulty, int gameModel);
  int GetDailyTaskLimit(int dailyTaskID) const;
  int CurFinishTask() const { return _curFinishTask; }
  // Today's tasks in the order they were added.
  const std::vector<std::unique_ptr<DailyTaskData>>& CurDailyTaskDic() const { return _curDailyTaskDic; }
  DailyTaskData* GetTask(int dailyTaskID) const;
  void GetReward(int achievementID);
  void ClaimAll();
  void RefreshDailyTask(int dailyTaskID);
  bool HaveCanGetReward() const;
  double GetNextRefreshTime();
  void TryRefreshDailyTask();
  int GetAllFinishCount() const;
  int GetAchievementLimit(int achievementID) const;
  double NextRefreshCountdown() const { return _nextRefreshTime; }

  // The match-start handler.
  void OnGameStart() { _curFinishTask = 0; }

  // The stored form of the current set ("0|17|1|52|2|88|").
  std::string TaskListText() const;

 private:
  void CreateDailyTask(bool isNew);
  void FinishSetUp();
  void SaveTaskList() const;
  // A row by the draw rule against the given ids and rows; 0 when the table offers none.
  int PickRow(const std::vector<int>& excludedIds, const std::vector<const class VornDailyTaskInfo*>& others) const;
  void ApplyProgress(DailyTaskData& data, int addCount, int totalCount);
  void OnGameStartEvent(const GameStartEventArgs& e);
  static int TodayOfYear();
  static double SecondsToLocalMidnight();

  std::vector<std::unique_ptr<DailyTaskData>> _curDailyTaskDic;
  int _curFinishTask = 0;
  bool _isAllFinish = false;
  // Seconds to the next local midnight. Kept in double: a float near 50000 s loses about a
  // sixteenth of every 1/60 s step, which would hold the midnight draw back by most of an hour.
  double _nextRefreshTime = 3.4028235e38;
  engine::EventSubscriptions subscriptions_;
};

}  // namespace Vorn::Main
