#pragma once
// The RevolverDuel match: seats on the ring, ammunition and reloads, cover, buffs and pickups,
// bullets, deaths, the end test, result rows and the progression reports. Cowboys, bullets,
// pickups, cover and computer players reach the running manager through Instance().
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/aim/RevolverDuel/RevolverDuelBuffData.h"
#include "games/aim/RevolverDuel/RevolverDuelBuffType.h"
#include "games/aim/RevolverDuel/RevolverDuelPlayerBulletData.h"
#include "games/aim/RevolverDuel/RevolverDuelTuning.h"
#include "match/kit/GamingManager.h"
#include "match/kit/MatchEntities.h"
#include "match/kit/MatchResults.h"

namespace engine {
class GameObject;
}

namespace Vorn::Main {

class RevolverDuelPlayerEntity;
class RevolverDuelPlayerEntityData;
class RevolverDuelBuffEntity;
class RevolverDuelBulletEntityData;

class RevolverDuelManager : public GamingManager<RevolverDuelManager> {
 public:
  static constexpr const char* revolverDuelPlayerPath =
      "Assets/GameMain/VResources/Modules/RevolverDuel/Templates/RevolverDuelPlayer.tpl";
  static constexpr const char* revolverDuelObstaclePath =
      "Assets/GameMain/VResources/Modules/RevolverDuel/Templates/RevolverDuelObstacle.tpl";
  static constexpr const char* revolverDuelBuffPath =
      "Assets/GameMain/VResources/Modules/RevolverDuel/Templates/RevolverDuelBuff.tpl";
  static constexpr const char* revolverDuelBulletPath =
      "Assets/GameMain/VResources/Modules/RevolverDuel/Templates/RevolverDuelBullet.tpl";
  static constexpr int defaultMaxBulletCount = 5;

  // Rules the game fixes.
  static constexpr float _buffTime = 4;
  static constexpr float _createBuffTime = 2;
  static constexpr float _shootInterval = 0.1f;
  static constexpr float _recoverBulletInterval = 3;
  static constexpr float _doubleShootOffsetYaw = 5;  // degrees each side of the heading

  void InitGame(const std::any& userData) override;
  void StartGame() override;
  void ExitGame() override;
  void GameEnd(int winTeamIndex) override;
  void GameRestart() override;
  void OnPlayerTouchDown(int playerIndex) override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;
  void Update() override;

  void OnPlayerLoaded(int playerIndx, RevolverDuelPlayerEntity* entity);
  void OnPlayerHide(int playerIndex, int attackPlayerIndex);
  // The match clock has run out with the match undecided: it ends with no winner, the dead ranked
  // by their deaths and the living after them in registration order (all of them first with teams).
  void EndOnClock();
  void OnObstacleHide(int entityID);
  void AddBuff(RevolverDuelBuffEntity* buff);
  void RemoveBuff(RevolverDuelBuffEntity* buff);
  void OnBuffHit(int playerIndex, RevolverDuelBuffType buffType, int entityID);
  void OnBulletHide(int entityID);
  void SetDoubleBullet(int playerIndex);
  bool CanShoot(int playerIndex, RevolverDuelPlayerEntity* playerEntity) const;
  std::vector<RevolverDuelPlayerEntity*> GetAllenemies(int playerIndex) const;
  static float GetStartAngle(int playerIndex);
  void CheckAIElude(int playerIndex);
  void CreateBullet(int playerIndex, int teamIndex, engine::Vector3 position, engine::Vector3 eulerAngle);
  void CreateDoubleBullet(int playerIndex, int teamIndex, engine::Vector3 position, engine::Vector3 eulerAngle1,
                          engine::Vector3 eulerAngle2);
  void CreateRandomBuff();
  void CreateBuff(RevolverDuelBuffType buffEnum, engine::Vector3 position);

  // Ring, body sizes and computer timings; set by the manager template.
  const RevolverDuelTuning& tuning() const { return _tuning; }
  void SetTuning(const RevolverDuelTuning& tuning) { _tuning = tuning; }
  // Cover positions: each object's name is the sprite of the cover placed there.
  std::vector<engine::GameObject*> _obstacleSpawnList;

  const std::vector<RevolverDuelBuffEntity*>& buffEntityList() const { return _buffEntityList; }
  // Read-only views for the HUD, tests and tools.
  const std::vector<std::pair<int, RevolverDuelPlayerEntity*>>& playerEntities() const {
    return _playerEntityDic.entries();
  }
  RevolverDuelPlayerEntity* GetPlayer(int playerIndex) const { return _playerEntityDic.Get(playerIndex); }
  const RevolverDuelPlayerBulletData* GetBulletData(int playerIndex) const;
  const std::vector<RevolverDuelBuffData>* activeBuffs() const { return _activeBuffList ? &*_activeBuffList : nullptr; }
  std::vector<int> deathPlayers() const { return _survival.OutOrder(); }
  const std::vector<int>& bulletEntityIds() const { return _bulletEntityIds.ids(); }
  const std::vector<int>& buffEntityIds() const { return _buffEntityIds.ids(); }
  int sceneObstacleCount() const { return _sceneObstacleCount; }
  bool isSceneObstacleClear() const { return _isSceneObstacleClear; }
  bool isPlayerDoubleKill() const { return _isPlayerDoubleKill; }
  int playerAttackCount() const { return _playerAttackCount; }
  int playerCount() const { return _playerCount; }
  const std::vector<int>* obstaclesEntityIds() const { return _obstaclesEntityIds ? &*_obstaclesEntityIds : nullptr; }
  float nextCreateBuffTime() const { return _nextCreateBuffTime; }
  bool isCreateBuff() const { return _isCreateBuff; }

 private:
  void CreatePlayer(const GamingData& gamingData);
  void CreateObstacles();
  void HidePickupsAndBullets();
  void ShowBullet(const std::shared_ptr<RevolverDuelBulletEntityData>& data, bool paired);
  bool HoldsBuff(int playerIndex, RevolverDuelBuffType type) const;
  bool IsHumanWinner(const RevolverDuelPlayerEntityData& data) const;
  RevolverDuelPlayerBulletData* FindBulletData(int playerIndex);

  RevolverDuelTuning _tuning;
  int _playerCount = 4;
  SeatEntities<RevolverDuelPlayerEntity> _playerEntityDic;
  std::map<int, RevolverDuelPlayerBulletData> _playerBulletDic;
  std::optional<std::vector<int>> _recoverBulletList;  // seats waiting for their reload
  std::optional<std::vector<RevolverDuelBuffData>> _activeBuffList;
  std::vector<std::shared_ptr<RevolverDuelPlayerEntityData>> _revolverDuelPlayerEntityDatas;
  bool _isCreateBuff = false;
  int _sceneObstacleCount = 0;
  bool _isSceneObstacleClear = false;
  float _nextCreateBuffTime = 0;
  std::optional<std::vector<int>> _obstaclesEntityIds;
  MatchEntityList _buffEntityIds;
  std::vector<RevolverDuelBuffEntity*> _buffEntityList;
  MatchEntityList _bulletEntityIds;
  SurvivalRanking _survival;  // registered cowboys and the dead seats in order of death, with their times
  int _playerAttackCount = 0;
  int _winPlayerTeamIndex = 0;
  bool _isPlayerDoubleKill = false;
};

}  // namespace Vorn::Main
