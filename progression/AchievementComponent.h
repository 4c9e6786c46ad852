#pragma once
// Every achievement: one record per "AchievementInfo" row, fed by each match's counts, claimed
// stage by stage for gold. Claimed stages of each kind are counted under "AllFinishCountKey{kind-1}".
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/app/EventSubscriptions.h"
#include "engine/app/FrameworkComponent.h"
#include "progression/AchievementData.h"

namespace Vorn::Main {

class AchievementUpdateEventArgs;
class GameStartEventArgs;

class AchievementComponent : public engine::FrameworkComponent {
 public:
  static constexpr const char* AllFinishCountKey = "AllFinishCountKey{0}";
  static constexpr int achievementTypeCount = 2;
  static constexpr int NoLimit = 2147483647;
  // Scene of the gold analytics of a claim.
  static constexpr int GoldGetScene = 4;

  // Set by the game-over form's achievement button; the achievement view clears it.
  bool IsGotoReward = false;

  void Init();
  void OnDestroy() override;

  // Ordered pairs (id, amount); a pair is skipped for an unknown id, an all-finished record, a
  // difficulty below the row's, or a mode the row does not list.
  void UpdateData(const std::vector<std::pair<int, int>>& updateDic, int difficulty, int gameModel);
  void UpdateAchievementData(int achievementID, int achievementCount);
  int GetAchievementLimit(int achievementID) const;
  void GetAchievementFinishList(std::vector<int>& list) const;
  void GetStageReward(int achievementID);
  void ClaimAll();
  bool HaveCanGetReward() const;
  bool GameHaveCanGetReward(int gameID) const;
  int GetHaveRewardGameID() const;
  std::vector<AchievementData*>* GetAchievementDataByGameID(int gameID);
  int GetAllFinishCount(int type) const;
  int AllGoldAchievementCount() const { return _allGoldAchievementCount; }
  AchievementData* GetData(int achievementID) const;

  // Games in the order of their first row, and each game's records in table order.
  const std::vector<int>& GameOrder() const { return _gameOrder; }
  std::map<int, std::vector<AchievementData*>> achievementGameDic;

  // The match-start handler: forgets what finished during the last match.
  void OnGameStart() { _curFinishAchievements.clear(); }

 private:
  bool Accepts(const AchievementData& data, int difficulty, int gameModel) const;
  void ApplyProgress(AchievementData& data, int addCount, int totalCount);
  void AddFinishCount(int type);
  void OnAchievementUpdate(const AchievementUpdateEventArgs& e);
  void OnGameStartEvent(const GameStartEventArgs& e);

  std::vector<std::unique_ptr<AchievementData>> _records;
  std::unordered_map<int, AchievementData*> _achievementDic;
  std::vector<int> _gameOrder;
  std::map<int, int> _curFinishAchievements;
  std::vector<int> _allFinishCountList = {0, 0};
  int _allGoldAchievementCount = 0;
  engine::EventSubscriptions subscriptions_;
};

}  // namespace Vorn::Main
