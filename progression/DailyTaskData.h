#pragma once
// One of today's tasks. Progress and claim flag belong to its slot ("DailyTaskDataCount{slot}",
// "DailyTaskFinish{slot}"), not to the task id.
namespace Vorn::Main {

class VornDailyTaskInfo;

class DailyTaskData {
 public:
  static constexpr const char* DailyTaskDataCountKey = "DailyTaskDataCount{0}";
  static constexpr const char* DailyTaskFinishKey = "DailyTaskFinish{0}";

  int dailyTaskID = 0;
  int currentCount = 0;
  int maxCount = 0;
  bool isFinish = false;
  bool isGetReward = false;
  const VornDailyTaskInfo* dailyTaskInfo = nullptr;
  int taskIndex = 0;

  // A new task starts at 0, unclaimed, and writes its slot; otherwise the slot is read.
  DailyTaskData(int Index, const VornDailyTaskInfo* dailyTaskConfig, bool isNewTask);

  void AddCount(int addCount);
  void SetTotalCount(int totalCount);
  bool GetReward();
  void SaveData() const;
};

}  // namespace Vorn::Main
