#pragma once
// The BumperCars match: one car per seat on the arena (humans first), the cars that are out in
// the order they went out, the end test and result rows (by survival time, through
// SurvivalRanking), the spark effect, the strike counters and the progression reports. Cars,
// computer drivers and the HP bars reach the running manager through Instance().
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/floor/BumperCars/BumperCarsTuning.h"
#include "match/kit/GamingManager.h"
#include "match/kit/MatchEntities.h"
#include "match/kit/MatchResults.h"

namespace engine {
class Transform;
}

namespace Vorn::Main {

class BumperCarsPlayerEntity;
class BumperCarsPlayerEntityData;
class BumperCarsView;

class BumperCarsManager : public GamingManager<BumperCarsManager> {
 public:
  static constexpr const char* playerPath =
      "Assets/GameMain/VResources/Modules/BumperCars/Templates/BumperCarsPlayer.tpl";
  static constexpr const char* sparkEffectName = "StarExplosionOrange";
  static constexpr const char* explosionEffectName = "ExplosionRoundFire";
  // The shortest time between two spark effects.
  static constexpr float effectInterval = 0.2f;
  // Farther opponents than this are never a computer driver's target.
  static constexpr float nearCarRange = 100;

  void InitGame(const std::any& userData) override;
  void StartGame() override;
  void GameRestart() override;
  void ExitGame() override;
  void OnPlayerJoystickMove(int playerIndex, engine::Vector2 moveVector) override;
  void OnPlayerJoystickUp(int playerIndex) override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;
  void Update() override;

  // From the cars.
  void AddPlayer(BumperCarsPlayerEntity* entity);
  void RemovePlayer(BumperCarsPlayerEntity* entity);
  void SetPlayerHp(int playerIndex, float hp);
  void CreateEffect(engine::Vector3 pos);
  void AddCollisionPlayer(int playerIndex, int collisionPlayerIndex);
  int MaxHp() const { return _tuning.maxHp; }
  // The HP a strike on the named part takes: "Head", "Body", "Tail" (exact names), else 0.
  int StrikeDamage(const std::string& part) const;
  // From the HP bars.
  void SetView(BumperCarsView* bumperCarsView) { _bumperCarsView = bumperCarsView; }
  BumperCarsView* view() const { return _bumperCarsView; }
  // From the computer drivers: the nearest living opponent within range other than `targetCar`,
  // else `targetCar` itself (which may be null or out).
  BumperCarsPlayerEntity* GetNearCar(const BumperCarsPlayerEntity* playerEntity,
                                     BumperCarsPlayerEntity* targetCar) const;

  // Read-only views for the cars, the HUD, tests and tools.
  BumperCarsPlayerEntity* GetPlayer(int playerIndex) const { return _playerDic.Get(playerIndex); }
  const std::vector<std::pair<int, BumperCarsPlayerEntity*>>& players() const { return _playerDic.entries(); }
  std::vector<int> removeList() const { return _survival.OutOrder(); }
  bool IsOut(int playerIndex) const { return _survival.IsOut(playerIndex); }
  int carCount() const { return _carCount; }
  float startTime() const { return _startTime; }
  const std::map<int, std::vector<int>>& collisionPlayers() const { return collisionPlayerDic; }

  // The game's tuning, given by the manager's template; read where used.
  const BumperCarsTuning& tuning() const { return _tuning; }
  void SetTuning(const BumperCarsTuning& tuning) { _tuning = tuning; }
  std::vector<engine::Transform*> playerPoint;  // start pose of seat i at index i - 1

  int winPlayerIndex = 0;  // 1 when seat 1 won outright
  int collisonIndex = 0;   // strikes dealt by seat 1's car
  int killEnemy = 0;       // cars seat 1's strikes destroyed

 private:
  void CreatePlayers();
  void CheckResult();
  void ClearMatch();
  void OpenView();
  void CloseView();

  BumperCarsTuning _tuning;
  std::vector<std::shared_ptr<BumperCarsPlayerEntityData>> _bumperCarsPlayerEntityDatas;
  SeatEntities<BumperCarsPlayerEntity> _playerDic;  // registered cars, in registration order
  SurvivalRanking _survival;                        // their seats, and the cars out with their times
  float _startTime = 0;
  int _carCount = 0;
  BumperCarsView* _bumperCarsView = nullptr;
  float _effectInvateTime = 0;
  std::map<int, std::vector<int>> collisionPlayerDic;  // striking seat -> distinct seats struck
};

}  // namespace Vorn::Main
