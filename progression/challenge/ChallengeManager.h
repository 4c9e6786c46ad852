#pragma once
// Challenges: every chain of tasks of one `TaskType` of the challenge task list is one entry, shown
// at its first open level (or its last once every level is received), kept sorted (complete and
// unclaimed first, then incomplete, then claimed; by chain inside each group). Counter changes
// rebuild the entries and may show the progress popup (form 157). Nothing in the game starts the
// challenges: a caller calls InitManager with a system type and a settings key.
#include <string>
#include <vector>

#include "progression/counters/VornTaskSystemManager.h"

namespace Vorn::Main {

struct ChallengeItemData {
  int TaskLevel = 0;  // 1-based level inside its chain
  int MaxLevel = 0;   // items of the chain
  int PlayerDataId = 0;
  bool IsComplete = false;
  VornTaskItemData TaskItemData;
};

struct ChallengeItemComparer {
  static int Key(const ChallengeItemData& d) {
    return d.TaskItemData.TaskType + (d.TaskItemData.ReceiveStatus == 1 ? 2000 : 0) - (d.IsComplete ? 1000 : 0);
  }
  bool operator()(const ChallengeItemData& a, const ChallengeItemData& b) const { return Key(a) < Key(b); }
};

class ChallengeManager : public VornTaskSystemManager<ChallengeManager> {
 public:
  // The notification both challenge forms listen to, and its two event types.
  static constexpr int NotificationId = 2001;
  static constexpr const char* RefreshChallengeForm = "RefreshChallengeForm";
  static constexpr const char* RefreshChallengePopupForm = "RefreshChallengePopupForm";
  // Counters of this data type count claimed levels.
  static constexpr int ClaimedLevelsDataType = 14;

  std::vector<ChallengeItemData> ChallengeItemDatas;
  ChallengeItemComparer comparer;

  void InitManager(int systemType, const std::string& dataKeyName) override;
  void InitChallengeItemDatas();
  void SortItemDatas();
  ChallengeItemData* GetChallengeItemDataByPlayerDataId(int playerDataType);
  void OnChallengeProgress(int playerDataType);
  void ReceiveTaskReward(int taskId) override;
  ChallengeItemData CreateNewChallengeItemData(const VornTaskItemData& item, int level) const;

 private:
  friend class VornTaskSystemManager<ChallengeManager>;
  ChallengeManager() = default;
  bool listening_ = false;
};

}  // namespace Vorn::Main
