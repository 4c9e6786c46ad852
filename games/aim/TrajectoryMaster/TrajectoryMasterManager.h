#pragma once
// The TrajectoryMaster match: a random map of ten, one shooter per seat, pad input routed to the
// shooters, the live bullets per seat, deaths and survival times, the result rows (ranked by
// survival: the last seat or side standing first), the end 2 s after the winner is known, and
// the progression reports. Shooters, bullets, pads, the map and the computer players reach the
// running manager through Instance().
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterBulletEntity.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterMapData.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterTuning.h"
#include "match/kit/GamingManager.h"
#include "match/kit/MatchEntities.h"

namespace Vorn::Main {

class TrajectoryMasterMapEntity;
class TrajectoryMasterPlayerEntity;

class TrajectoryMasterManager : public GamingManager<TrajectoryMasterManager> {
 public:
  static constexpr const char* gameOverInvoke = "OnGameOver";
  static constexpr float gameOverDelay = 2;
  // The computer's press area, screen pixels (origin bottom-left).
  static constexpr float aiAimMinX = 50, aiAimMaxX = 350, aiAimMinY = 800, aiAimMaxY = 1500;

  void InitGame(const std::any& userData) override;
  void StartGame() override;
  void ExitGame() override;
  void GameRestart() override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;

  void AddPlayer(TrajectoryMasterPlayerEntity* player);
  void CreateBullet(TrajectoryMasterPlayerEntity* player);
  void AddPlayerBullet(TrajectoryMasterBulletEntity* bullet);
  void RemovePlayerBullet(TrajectoryMasterBulletEntity* bullet);
  // Steps every flying bullet by `distance`, once a frame (the first bullet's update calls it):
  // all casts before any move, so the world is brought up to date once for them all.
  void StepBullets(float distance);
  void OnPlayerDragDown(int playerIndex, engine::Vector2 mousePoint);
  void OnPlayerDrag(int playerIndex, engine::Vector2 mousePoint);
  void OnPlayerDragUp(int playerIndex);
  void CheckDailyTask();
  void OnPlayerDead(TrajectoryMasterPlayerEntity* player);
  void OnAIAim(int playerIndex);
  void OnAIShoot(int playerIndex);
  void SetMap(TrajectoryMasterMapEntity* map) { _curMap = map; }

  // Set by the manager template.
  const TrajectoryMasterTuning& tuning() const { return _tuning; }
  void SetTuning(const TrajectoryMasterTuning& tuning) { _tuning = tuning; }
  // The maps the files gave: entry n - 1 is map n; false where the file was unusable (map 1
  // stands in), all false when map 1 itself is.
  std::vector<bool> usableMaps;
  engine::Vector2 limitRotate(int playerIndex) const;

  TrajectoryMasterPlayerEntity* GetPlayer(int playerIndex) const { return _playerDic.Get(playerIndex); }
  const std::vector<std::pair<int, TrajectoryMasterPlayerEntity*>>& players() const { return _playerDic.entries(); }
  const std::vector<TrajectoryMasterBulletEntity*>* BulletsOf(int playerIndex) const;
  int bulletCount() const;
  const std::vector<TrajectoryMasterPlayerEntity*>& deathPlayers() const { return _deathPlayerList; }
  const std::map<int, int>& playerLiveTime() const { return _playerLiveTime; }
  TrajectoryMasterMapEntity* curMap() const { return _curMap; }
  int mapIndex() const { return _mapIndex; }
  int playerCount() const { return _playerCount; }
  bool isGameOver() const { return _isGameOver; }
  bool IsPlaying() const { return isGaming && !_isGameOver; }

  bool isPlayerWin = false;
  int shootNum = 0;
  int reflectNum = 0;
  int enemyDownBulletNum = 0;
  float startShootTime = 0;
  bool inTime = false;
  bool shootEnemy = false;
  bool dailyTaskIsDone = false;

 private:
  bool CanPlay() const;
  void LeaveWithoutMap();
  void OpenMatch();
  void CreateMap();
  void CreatePlayer();
  void GameOver();
  void OnGameOver();
  void ClearMatch();
  void ClearCounters();

  TrajectoryMasterTuning _tuning;
  SeatEntities<TrajectoryMasterPlayerEntity> _playerDic;
  std::map<int, std::vector<TrajectoryMasterBulletEntity*>> _playerBulletDic;
  MatchEntityList _bulletEntityIds;
  // The shown bullets in the order they were shown (the order they step in).
  std::vector<TrajectoryMasterBulletEntity*> _flying;
  std::vector<TrajectoryMasterBulletEntity*> _stepping;
  std::vector<TrajectoryMasterBulletEntity::PlannedStep> _planned;
  int64_t _bulletStepFrame = -1;
  std::vector<TrajectoryMasterPlayerEntity*> _deathPlayerList;
  std::map<int, int> _playerLiveTime;
  std::vector<GameResultData> _rows;
  TrajectoryMasterMapEntity* _curMap = nullptr;
  int _mapEntityId = 0;
  int _playerCount = 0;
  int _mapIndex = 0;
  bool _isGameOver = false;
  float _startTime = 0;
};

}  // namespace Vorn::Main
