#pragma once
// One achievement's progress and claimed stage, stored under "AchievementDataCount{id}" and
// "AchievementDataStage{id}". Stage targets come from the row's list, then grow by the gain.
namespace Vorn::Main {

class VornAchievementInfo;

class AchievementData {
 public:
  static constexpr const char* AchievementDataCountKey = "AchievementDataCount{0}";
  static constexpr const char* AchievementDataRewardStageKey = "AchievementDataStage{0}";

  int achvId = 0;
  int currentCount = 0;
  int rewardStage = 0;
  int maxCount = 0;
  bool isFinish = false;
  bool haveReward = false;
  bool isAllFinish = false;
  const VornAchievementInfo* achievementInfo = nullptr;

  // Loads the stored count and stage of the row's id.
  explicit AchievementData(const VornAchievementInfo* row);

  // The target of a stage by the row's list and gain.
  static int StageTarget(const VornAchievementInfo& row, int stage);

  void AddCount(int addCount);
  void SetTotalCount(int totalCount);
  void AddRewardStage();
  bool GetStageReward();
  void SaveData() const;

 private:
  void Recompute();
  void SaveCount() const;
  void SaveStage() const;
};

}  // namespace Vorn::Main
