#pragma once
// The VirusShooting match: one to four human ships against viruses that come in waves from the
// right (table "BioInfo"), split one level down when destroyed and drop pickups; the players
// share three hearts. A player's score is the damage its bullets dealt. Ships, viruses, bullets,
// pickups and the HUD reach the running manager through Instance().
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/arena/VirusShooting/VirusShootingBuffType.h"
#include "games/arena/VirusShooting/VirusShootingTuning.h"
#include "match/kit/GamingManager.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vorn::Main {

class VornBioInfo;
class VirusShootingBuffEntity;
class VirusShootingBulletEntity;
class VirusShootingEnemyEntity;
class VirusShootingPlayerEntity;
class VirusShootingView;

class VirusShootingManager : public GamingManager<VirusShootingManager> {
 public:
  static constexpr const char* atlasName = "VirusShooting";
  static constexpr const char* _playerPrePath =
      "Assets/GameMain/VResources/Modules/VirusShooting/Templates/VirusShootingPlayer.tpl";
  static constexpr const char* _enemyPrePath =
      "Assets/GameMain/VResources/Modules/VirusShooting/Templates/VirusShootingEnemy.tpl";
  static constexpr const char* _bulletPrePath =
      "Assets/GameMain/VResources/Modules/VirusShooting/Templates/VirusShootingBullet.tpl";
  static constexpr const char* _buffPrePath =
      "Assets/GameMain/VResources/Modules/VirusShooting/Templates/VirusShootingBuff.tpl";
  static constexpr const char* splitEffectName = "SoftBodySlam";
  static constexpr const char* deathEffectName = "ZombieExplosionRoundFire";
  static constexpr int lastWave = 20;  // clearing the field after this wave has started ends the match
  static constexpr int maxHearts = 3;
  // The field: what the main camera shows of the ground on the 720x1280 canvas (orthographic size
  // 6.5), less a band of 2.5 at the top and the bottom for the HUD; the field fit keeps it in view
  // beside the sticks on every screen.
  static constexpr float fieldMaxX = 6.5f * 720 / 1280, fieldMinX = -fieldMaxX;
  static constexpr float fieldMaxZ = 4, fieldMinZ = -fieldMaxZ;
  // The physics layers of the kinds with a trigger: only ship-virus, ship-pickup and virus-virus
  // meet, so pickups drifting over viruses cost nothing. Bullets have no physics body (they test
  // their overlap with the viruses themselves).
  enum class Kind { Ship, Virus, Buff };
  static int Layer(Kind kind);

  void InitGame(const std::any& userData) override;
  void StartGame() override;
  void GameRestart() override;
  void ExitGame() override;
  void OnPlayerJoystickMove(int playerIndex, engine::Vector2 moveVector) override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;

  void AddPlayer(int playerIndex, VirusShootingPlayerEntity* player);
  void PlayerDeath(int playerIndex, VirusShootingPlayerEntity* player);
  void AddPlayerHp(int playerIndex, int hp);
  void CreateBullet(int playerIndex, const std::vector<engine::Transform*>& shootPos, int bulletDamage);
  void AddScore(int playerIndex, int score);
  void AddPlayerBullet(int playerIndex, VirusShootingBulletEntity* playerBullet);
  void RemovePlayerBullet(int playerIndex, VirusShootingBulletEntity* playerBullet);
  void CreateEnemy(engine::Vector3 createPos, int enemyLevel);
  void AddEnemy(VirusShootingEnemyEntity* enemy);
  void RemoveEnemy(VirusShootingEnemyEntity* enemy);
  void CreateBuff(engine::Vector3 pos);
  void AddBuff(VirusShootingBuffEntity* buff);
  void RemoveBuff(VirusShootingBuffEntity* buff);
  void SetEnemySpeedCut();
  void ShowCold();
  void HideCold();
  void BuffChange(int playerIndex, VirusShootingBuffType buffType, VirusShootingPlayerEntity* player);
  // Ends the match: the result rows from the damage dealt. Acts only while the match is playing,
  // so a later death or a field emptied after the end brings no second result.
  void CheckResult();
  // Starts the wave `_waveIndex` (also the delayed call "StartCreateEnemy").
  void StartCreateEnemy();

  // The hit points of a new virus of that level at the match's strength: a draw from the level's
  // range; a level whose range is empty at this strength takes the range's lower bound (at least
  // 1), logged once per match.
  int DrawEnemyHp(int enemyLevel);

  const VirusShootingTuning& tuning() const { return _tuning; }
  void SetTuning(const VirusShootingTuning& tuning) { _tuning = tuning; }
  void SetColdObject(engine::GameObject* coldObj) { _coldObj = coldObj; }
  engine::GameObject* coldObject() const { return _coldObj; }

  VirusShootingPlayerEntity* Player(int playerIndex) const;
  const std::map<int, VirusShootingPlayerEntity*>& players() const { return _playerDic; }
  const std::vector<VirusShootingEnemyEntity*>& enemies() const { return _enemyList; }
  // The viruses on the field with where they are and how far they reach, taken once a frame (and
  // again when a virus came or went), for the bullets' overlap tests.
  struct VirusSpot {
    VirusShootingEnemyEntity* virus;
    float x, z, radius;
  };
  const std::vector<VirusSpot>& VirusSpots();
  const std::vector<VirusShootingBuffEntity*>& buffs() const { return _buffList; }
  size_t bulletCount() const;
  // Damage dealt per player, in the order they first hit.
  const std::vector<std::pair<int, int>>& scores() const { return _playerScore; }
  int hearts() const { return _playerMaxHp; }
  int waveIndex() const { return _waveIndex; }
  int deathTime() const { return _deathTime; }
  int buffNumLeft() const { return buffNum; }

  int curNum = 10;
  float minX = fieldMinX, maxX = fieldMaxX, minZ = fieldMinZ, maxZ = fieldMaxZ;
  int playerCount = 1;
  int buffNum = 0;
  int waveNum = 2;
  VirusShootingView* _virusShootingView = nullptr;

 private:
  void SetLayerContacts(bool matchRunning);
  void CreatePlayers();
  void CleanCacheData();
  void ShowHearts();
  int WaveTime(const VornBioInfo& row) const;

  VirusShootingTuning _tuning;
  engine::GameObject* _coldObj = nullptr;
  std::map<int, VirusShootingPlayerEntity*> _playerDic;
  std::map<int, std::vector<VirusShootingBulletEntity*>> _playerBulletDic;
  // Bullets that went, still shown but switched off, for the next shots.
  std::vector<VirusShootingBulletEntity*> _parkedBullets;
  std::vector<VirusShootingEnemyEntity*> _enemyList;
  std::vector<VirusSpot> _virusSpots;
  int64_t _spotsFrame = -1;  // the frame of the spots; -1 when a virus came or went since
  std::vector<VirusShootingBuffEntity*> _buffList;
  std::vector<std::pair<int, int>> _playerScore;
  int _playerMaxHp = maxHearts;
  int _waveIndex = 1;
  int _deathTime = 0;
  bool _hpRangeLogged = false;
  bool _resultDone = false;
};

}  // namespace Vorn::Main
