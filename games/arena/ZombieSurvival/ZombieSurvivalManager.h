#pragma once
// The ZombieSurvival match: one to four human avatars that fire by themselves, steered by their
// sticks, against zombies that come in waves (table "ZombieInfo"); the players share three hearts
// and, once they are gone, a death asks for a revive (rewarded video) or the end. The seats rank
// by their kills. Avatars, zombies, projectiles and the forms reach the running manager through
// Instance(); the entity services (targets, projectiles) are here too.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalShootWeaponType.h"
#include "games/arena/ZombieSurvival/ZombieSurvivalTuning.h"
#include "match/kit/GamingManager.h"
#include "match/kit/MatchEntities.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Vorn::Main {

class ZombieSurvivalPlayerEntity;
class ZombieSurvivalZombieEntity;
class ZombieSurvivalZombieEntityData;
class ZombieSurvivalView;

// One human seat's record.
struct ZombieSurvivalPlayerData {
  int playerIndex = 0;
  int roundWeaponEntityID = 0;
  int roundWeaponLevel = 0;
  int shootWeaponLevel = 0;
  ZombieSurvivalShootWeaponType shootWeaponType = ZombieSurvivalShootWeaponType::Gun;
  ZombieSurvivalPlayerEntity* playerEntity = nullptr;
  int score = 0;            // kills
  int roundWeaponKill = 0;  // the part of the kills the blades made
};

class ZombieSurvivalManager : public GamingManager<ZombieSurvivalManager> {
 public:
  static constexpr const char* atlasName = "ZombieSurvival";
  // Template names, all of module ZombieSurvival (TemplatePath gives the asset path).
  static constexpr const char* ZombieSurvivalPlayerPath = "ZombieSurvivalPlayer";
  static constexpr const char* ZombieSurvivalZombiePath = "ZombieSurvivalZombie";
  static constexpr const char* ZombieSurvivalNomalBulletPath = "ZombieSurvivalNomalBullet";
  static constexpr const char* ZombieSurvivalLaserBulletPath = "ZombieSurvivalLaserBullet";
  static constexpr const char* ZombieSurvivalRocketBulletPath = "ZombieSurvivalRocketBullet";
  static constexpr const char* ZombieSurvivalSubmachineBulletPath = "ZombieSurvivalSubmachineBullet";
  static constexpr const char* ZombieSurvivalPropPath = "ZombieSurvivalProp";
  static constexpr const char* ZombieSurvivalGasPath = "ZombieSurvivalGas";
  static constexpr const char* ZombieSurvivalGasPlusPath = "ZombieSurvivalGasPlus";
  // Effects.
  static constexpr const char* playerDeadEffect = "ZombieSoftBodySlam";
  static constexpr const char* rocketExplosionEffect = "ZombieExplosionRoundFire";
  static constexpr const char* submachineShootEffect = "ZombieSurvivalSubmachineBulletShootEffect";
  static constexpr int playerMaxHeart = 3;
  static constexpr int unlimitedRevives = 2147483647;

  static std::string TemplatePath(const char* name);
  // Physics layers: projectiles meet zombies (and later crates), zombies meet avatars; nothing
  // else meets.
  enum class Kind { Avatar, Zombie, Projectile };
  static int Layer(Kind kind);

  void InitGame(const std::any& userData) override;
  void GameEnd(int winTeamIndex) override;
  void ShowGameWinView() override;
  void GameRestart() override;
  void ExitGame() override;
  void OnPlayerJoystickMove(int playerIndex, engine::Vector2 moveVector) override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;
  void Update() override;

  bool IsMaxHeart() const { return _playerHeart >= _playerMaxHeart; }
  void OnPlayerLoaded(int playerIndex, ZombieSurvivalPlayerEntity* playerEntity);
  // A death of an avatar; true when it ended the match.
  bool OnPlayerDead();
  engine::Vector3 GetPlayerSpawnPoint(int playerIndex) const;
  void ShowRevivePlayerAD();
  // The boss-drop form's video for the reward chest: the chest comes with the bosses.
  void ShowBossRewardAD() {}
  void RevivePlayer();
  void SetPlayerView(ZombieSurvivalView* view) { _zombieSurvivalView = view; }
  ZombieSurvivalView* view() const { return _zombieSurvivalView; }

  // Waves.
  void SetZombieHpAndSpeed();
  void WaveTimeEnd();
  void CreateZombie();
  void CreateZombie(int zombieCount, float zombieHP, float zombieSize, int zombieType, float zombieDamage,
                    float zombieSpeed);
  // A boss wave brings its caption only for now: the wave runs its time.
  void CreateBossZombie(int zombieCount, float zombieHP, float zombieSize, int zombieType, float zombieDamage,
                        float zombieSpeed, int bossID, const std::vector<int>& bossSkill);
  // The wave's crates: none yet (0 = one per human seat).
  void CreateWaveBox(int count);
  engine::Vector3 GenerateRandomPoint(int pos) const;
  void CheckNextWave();
  void OnZombieLoad(ZombieSurvivalZombieEntity* zombie);
  void OnZombieDead(ZombieSurvivalZombieEntity* zombie, int playerIndex, bool isRound);

  // Entity services.
  engine::Transform* GetNearZombieOrBox(engine::Vector3 position, float range) const;
  ZombieSurvivalPlayerEntity* GetNearPlayer(engine::Vector3 position) const;
  ZombieSurvivalPlayerEntity* GetFarPlayer(engine::Vector3 position) const;
  ZombieSurvivalPlayerEntity* GetPlayerEntity(int playerIndex) const;
  std::vector<ZombieSurvivalPlayerEntity*> GetPlayerEntitys() const;
  int CreateBullet(engine::Transform* shootPoint, int playerIndex, ZombieSurvivalShootWeaponType weaponType,
                   float damage);
  // Gas clouds come with the bosses: nothing is shown yet.
  void CreateGasEntity(bool isPlus);
  static void GetRadomScenePositions(int count, std::vector<engine::Vector3>& posList);
  void HideEntityByAssetName(const std::string& assetName);

  const ZombieSurvivalTuning& tuning() const { return _tuning; }
  void SetTuning(const ZombieSurvivalTuning& tuning) { _tuning = tuning; }

  // What tests and the stand-in read.
  const std::map<int, ZombieSurvivalPlayerData>& players() const { return _zombieSurvivalPlayerDataDic; }
  ZombieSurvivalPlayerData* Record(int playerIndex);
  const std::vector<ZombieSurvivalZombieEntity*>& zombies() const { return _zombieEntityList; }
  size_t waitingZombies() const { return _createZombieDataList.size(); }
  int curWave() const { return _curWave; }
  int maxWaveCount() const { return maxWave; }
  float waveTime() const { return _waveTime; }
  int hearts() const { return _playerHeart; }
  int reviveCount() const { return rewardReviveCount; }
  int killCount() const { return _curKillCount; }
  float zombieHpUp() const { return _tempZombieHpUp; }

  float playerMoveSpeedScale = 1.5f;
  float playerMaxHP = 50;
  // Tints of a zombie hit, burning and frozen.
  engine::Color beattackMaterial{1, 0.35f, 0.35f, 1};
  engine::Color fireMaterial{1, 0.55f, 0.1f, 1};
  engine::Color iceMaterial{0.5f, 0.8f, 1, 1};

 private:
  void CreatePlayer();
  void HideFieldZombies();
  void ClearArena();
  void Reset();

  ZombieSurvivalTuning _tuning;
  std::map<int, ZombieSurvivalPlayerData> _zombieSurvivalPlayerDataDic;
  std::vector<ZombieSurvivalZombieEntity*> _zombieEntityList;
  std::vector<std::shared_ptr<ZombieSurvivalZombieEntityData>> _createZombieDataList;
  ZombieSurvivalView* _zombieSurvivalView = nullptr;
  int _playerHeart = playerMaxHeart;
  int _playerMaxHeart = playerMaxHeart;
  int rewardReviveCount = unlimitedRevives;
  int _curKillCount = 0;
  int maxWave = 0;
  int _curWave = 0;
  float _waveTime = 0;
  float _tempZombieHpUp = 1;
  // Counts the matches played by this manager: an ad answer acts only for the match that asked.
  int _matchSerial = 0;
  bool _ended = false;
};

}  // namespace Vorn::Main
