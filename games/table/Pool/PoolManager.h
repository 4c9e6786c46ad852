#pragma once
// The Pool match: two to four seats share one cue ball; every target ball belongs to a seat (its
// colour) and scores for its owner whoever pockets it. A seat keeps the turn while its shots pocket
// one of its own balls without a foul (first touching another seat's ball, or pocketing the cue
// ball); the first seat to pocket all of its balls wins, and the seats rank by score. The dice
// picks the first (human) seat; turns go 1, 2 (two seats), 1, 2, 3 (three) or 1, 4, 2, 3 (four).
// People shoot by pointer on the table (PoolShootController); computer seats aim and strike
// through AIPlay. The table's pieces reach the running manager through Instance().
#include <any>
#include <map>
#include <memory>
#include <vector>

#include "engine/app/EventSubscriptions.h"
#include "engine/math/MathTypes.h"
#include "games/table/Pool/PoolPlayerData.h"
#include "games/table/Pool/PoolTuning.h"
#include "match/kit/GamingManager.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Vorn::Main {

class GamePauseEventArgs;
class PoolCueBall;
class PoolPlayerController;
class PoolShootController;
class PoolTargetBallController;

class PoolManager : public GamingManager<PoolManager> {
 public:
  static constexpr const char* delayAIPlayInvoke = "DelayAIPlay";
  static constexpr float aiWait = 2;
  // How far, in degrees either way, a stand-in's aim for a person's seat wavers.
  static constexpr float standInWaver = 2;
  // Progression ids.
  static constexpr int kAchievementNoFoul = 47;
  static constexpr int kAchievementOneShot = 48;
  static constexpr int kAchievementOneTurn = 49;
  static constexpr int kTasksOneShot[] = {115, 116, 117};
  static constexpr int kTasksRun[] = {118, 119, 120};

  // BaseGamingManager
  void InitGame(const std::any& userData) override;
  void StartGame() override;
  void GameRestart() override;
  void ExitGame() override;
  void SubscribeEvent() override;
  void UnsubscribeEvent() override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;

  void SetTuning(const PoolTuning& tuning) { _tuning = tuning; }
  const PoolTuning& tuning() const { return _tuning; }

  void CreatePlayer();
  void GenerateTargetBalls();
  void ResetCueBallPos();
  void RoundPlay();
  PoolPlayerData* GetNextPlayerData();
  void CheckRoundPlay();
  void AddScore(int playerIndex);
  void CheckGameEnd();
  bool IsBallsMoving_Calculate() const;
  static bool IsMovingBall(const engine::GameObject* ball);
  void StopAllBalls();
  void AIPlay();
  void DelayAIPlay();

  float BallRadius() const { return _ballRadius; }
  PlayerCountType GetPlayerCountType() const;
  const PoolPlayerData* CurrentPlayerData() const { return _currentPlayerData; }
  // The seat at turn is played by the computer (a computer seat, or a person's seat handed to a
  // stand-in); its level, and the impulse of its shots.
  bool ComputerTurn() const;
  GameAIType TurnLevel() const;
  float TurnPower() const;
  static float PowerOf(GameAIType level);
  bool CueBallPocketed() const;
  // A computer player plays human seat `playerIndex` at `level` (the seat stays a person's in the
  // results); kept through restarts.
  void SetStandIn(int playerIndex, GameAIType level);

  const std::map<int, PoolPlayerData>& Players() const { return _playerDataDic; }
  int MaxScore() const { return _maxScore; }
  int PlayerCount() const { return _playerCount; }
  int WinPlayerIndex() const { return _winPlayerIndex; }
  bool IsShowGameEnd() const { return _isShowGameEnd; }
  int MaxOneShootScore() const { return _maxOneShootScore; }
  int MaxPleuelzahl() const { return _maxPleuelzahl; }
  int PlayerRoundCount() const { return _playerRoundCount; }
  bool WhiteHazard() const { return _whitehazard; }
  engine::Vector3 CueBallOrgPos() const { return _cueBallOrgPos; }
  // Turn changes (each with its turn banner) since the match started.
  int TurnChanges() const { return _turnChanges; }

  // The table's pieces (the template's).
  PoolTargetBallController* _targetBallController = nullptr;
  PoolPlayerController* m_playerController = nullptr;
  PoolShootController* m_shootController = nullptr;
  engine::SpriteRenderer* bg = nullptr;
  engine::GameObject* _cueBall = nullptr;
  engine::GameObject* _hitPoint = nullptr;

  bool IsFoul = false;
  bool IsScore = false;
  float AIPower = 2;

 private:
  void OnGamePaused(const GamePauseEventArgs& e);
  void ClearMatch();
  void HideCueBall();
  PoolCueBall* CueBall() const;
  void OpenTurnBanner();

  PoolTuning _tuning;
  std::map<int, PoolPlayerData> _playerDataDic;
  PoolPlayerData* _currentPlayerData = nullptr;
  float _ballRadius = 0.25f;
  int _playerCount = 0;
  int _maxScore = 0;
  engine::Vector3 _cueBallOrgPos{0, 0.25f, -3};
  int _winPlayerIndex = 0;
  bool _whitehazard = false;
  int _oneShootScore = 0;
  int _maxOneShootScore = 0;
  int _playerRoundCount = 0;
  int _pleuelzahl = 0;
  int _maxPleuelzahl = 0;
  bool _isShowGameEnd = false;
  int _turnChanges = 0;
  std::map<int, GameAIType> _standIns;
  engine::EventSubscriptions _subscriptions;
};

}  // namespace Vorn::Main
