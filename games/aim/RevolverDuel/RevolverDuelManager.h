#pragma once
// The RevolverDuel match: seats on the ring, ammunition and reloads, cover, buffs and pickups,
// bullets, deaths, the end test, result rows and the progression reports. Cowboys, bullets,
// pickups, cover and computer players reach the running manager through Instance.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/aim/RevolverDuel/RevolverDuelBuffData.h"
#include "games/aim/RevolverDuel/RevolverDuelBuffType.h"
#include "games/aim/RevolverDuel/RevolverDuelPlayerBulletData.h"
#include "match/BaseGamingManager.h"

namespace engine {
class GameObject;
}

namespace Vorn::Main {

class RevolverDuelPlayerEntity;
class RevolverDuelPlayerEntityData;
class RevolverDuelBuffEntity;

class RevolverDuelManager : public BaseGamingManager {
 public:
  static RevolverDuelManager* Instance() { return instance_; }

  static constexpr const char* revolverDuelPlayerPath = "Assets/GameMain/VResources/Modules/RevolverDuel/Templates/RevolverDuelPlayer.tpl";
  static constexpr const char* revolverDuelObstaclePath = "Assets/GameMain/VResources/Modules/RevolverDuel/Templates/RevolverDuelObstacle.tpl";
  static constexpr const char* revolverDuelBuffPath = "Assets/GameMain/VResources/Modules/RevolverDuel/Templates/RevolverDuelBuff.tpl";
  static constexpr const char* revolverDuelBulletPath = "Assets/GameMain/VResources/Modules/RevolverDuel/Templates/RevolverDuelBullet.tpl";
  static constexpr int RevolverDuelViewFormId = 301001;
  static constexpr int TouchControllerViewFormId = 200001;
  static constexpr int defaultMaxBulletCount = 5;

  // Sounds (ids of the sound table) go to this hook when set, else to the framework's sound component.
  static inline std::function<void(int soundId)> PlaySoundHook;
  static void PlaySound(int soundId);

  ~RevolverDuelManager() override;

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

  const std::vector<RevolverDuelBuffEntity*>& buffEntityList() const { return _buffEntityList; }
  // Read-only views for the HUD, tests and tools.
  const std::vector<std::pair<int, RevolverDuelPlayerEntity*>>& playerEntities() const { return _playerEntityDic; }
  RevolverDuelPlayerEntity* GetPlayer(int playerIndex) const;
  const RevolverDuelPlayerBulletData* GetBulletData(int playerIndex) const;
  const std::vector<RevolverDuelBuffData>* activeBuffs() const { return _activeBuffList ? &*_activeBuffList : nullptr; }
  const std::vector<int>& deathPlayers() const { return _deathPlayerList; }
  const std::vector<int>& bulletEntityIds() const { return _bulletEntityIds; }
  const std::vector<int>& buffEntityIds() const { return _buffEntityIds; }
  int sceneObstacleCount() const { return _sceneObstacleCount; }
  bool isSceneObstacleClear() const { return _isSceneObstacleClear; }
  bool isPlayerDoubleKill() const { return _isPlayerDoubleKill; }
  int playerAttackCount() const { return _playerAttackCount; }
  int playerCount() const { return _playerCount; }
  const std::vector<int>* obstaclesEntityIds() const { return _obstaclesEntityIds ? &*_obstaclesEntityIds : nullptr; }
  float nextCreateBuffTime() const { return _nextCreateBuffTime; }
  bool isCreateBuff() const { return _isCreateBuff; }

  float _buffTime = 4;
  float _createBuffTime = 2;
  float _shootInterval = 0.1f;
  float _recoverBulletInterval = 3;
  engine::Vector3 _doubleShootOffset{0, 5, 0};
  std::vector<engine::GameObject*> _obstacleSpawnList;
  float playerMoveSpeed = 0.8f;
  float playerRadius = 3.2f;
  std::vector<engine::Vector2> aiShootSpeed{{1.2f, 2.5f}, {0.8f, 1.6f}, {0.4f, 1.0f}};
  float _extraAICheckTime = 0.5f;
  float _extraAICheckBuffTime = 0.1f;
  float _minCheckAngle = 15;
  float _maxCheckAngle = 30;

 private:
  static inline RevolverDuelManager* instance_ = nullptr;

  void CreatePlayer(const GamingData& gamingData);
  void CreateObstacles();
  void HideEntityById(int entityId);
  void HidePickupsAndBullets();
  bool IsHumanWinner(const RevolverDuelPlayerEntityData& data) const;
  RevolverDuelPlayerBulletData* FindBulletData(int playerIndex);
  static float Now();

  int _playerCount = 4;
  std::vector<std::pair<int, RevolverDuelPlayerEntity*>> _playerEntityDic;
  std::map<int, RevolverDuelPlayerBulletData> _playerBulletDic;
  std::optional<std::vector<int>> _recoverBulletList;  // seats waiting for their reload
  std::optional<std::vector<RevolverDuelBuffData>> _activeBuffList;
  std::vector<std::shared_ptr<RevolverDuelPlayerEntityData>> _revolverDuelPlayerEntityDatas;
  bool _isCreateBuff = false;
  int _sceneObstacleCount = 0;
  bool _isSceneObstacleClear = false;
  float _nextCreateBuffTime = 0;
  std::optional<std::vector<int>> _obstaclesEntityIds;
  std::vector<int> _buffEntityIds;
  std::vector<RevolverDuelBuffEntity*> _buffEntityList;
  std::vector<int> _bulletEntityIds;
  std::vector<int> _deathPlayerList;
  float _playerDeathTime[4] = {0, 0, 0, 0};
  int _playerAttackCount = 0;
  int _winPlayerTeamIndex = 0;
  bool _isPlayerDoubleKill = false;
};

}  // namespace Vorn::Main
