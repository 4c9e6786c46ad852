#pragma once
// The GoldMiner match: a random item layout, a miner per seat in its corner, taps passed to the
// miners, the scores (per side in two against two), the result rows when the HUD's timer runs out
// and the progression reports. Miners, computer players and the HUD reach the running manager
// through Instance().
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "games/aim/GoldMiner/GoldMinerTuning.h"
#include "match/kit/GamingManager.h"
#include "match/kit/KeyedScores.h"
#include "match/kit/MatchEntities.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class GoldMinerItemEntity;
class GoldMinerPlayerEntity;
class GoldMinerPlayerEntityData;

class GoldMinerManager : public GamingManager<GoldMinerManager> {
 public:
  static constexpr const char* _goldMinerPlayerPath =
      "Assets/GameMain/VResources/Modules/GoldMiner/Templates/GoldMinerPlayer.tpl";
  static constexpr const char* itemLayerName = "GoldMinerItem";
  static constexpr const char* boundTag = "GoldMinerBound";
  static constexpr const char* mapContentName = "MapContent";

  void InitGame(const std::any& userData) override;
  void ExitGame() override;
  void GameRestart() override;
  void OnPlayerTouchDown(int playerIndex) override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;

  void ShowMap();
  void OnPlayerLoaded(int playerIndex, GoldMinerPlayerEntity* entity);
  std::string GetHookIcon(int playerIndx) const;
  // The items of the placed layout (none without one).
  std::vector<GoldMinerItemEntity*> GetAllItems() const;
  void AddPlayerScore(int playerIndex, int addScore);
  void CheckGameResult();
  void ResetGame();

  const GoldMinerTuning& tuning() const { return _tuning; }
  void SetTuning(const GoldMinerTuning& tuning) { _tuning = tuning; }
  float CurrentSpeed() const { return _tuning.defaultSpeed; }
  int countDownTime() const { return _tuning.countDownTime; }

  GoldMinerPlayerEntity* GetPlayer(int playerIndex) const { return _playerEntityDic.Get(playerIndex); }
  const std::vector<std::pair<int, GoldMinerPlayerEntity*>>& PlayerEntityDic() const {
    return _playerEntityDic.entries();
  }
  int Score(int key) const { return _playerScoreDic.Score(key); }
  int playerCount() const { return _playerCount; }
  bool is2v2() const { return _is2v2; }
  int winPlayerIndex() const { return _winPlayerIndex; }
  int currentLayout() const { return _currentLayout; }
  engine::GameObject* currentMap() const { return _currentMap; }
  // Places layout `index` in place of the current one (tests).
  void PlaceLayout(size_t index);

 private:
  void InitPlayerScore();
  void CreatePlayer(const GamingData& gamingData);
  void DestroyMap();

  GoldMinerTuning _tuning;
  engine::GameObject* _currentMap = nullptr;
  int _currentLayout = -1;
  SeatEntities<GoldMinerPlayerEntity> _playerEntityDic;
  std::vector<std::shared_ptr<GoldMinerPlayerEntityData>> _goldMinerPlayerEntityDatas;
  KeyedScores _playerScoreDic;
  int _playerCount = 2;
  bool _is2v2 = false;
  int _winPlayerIndex = 0;
};

}  // namespace Vorn::Main
