#pragma once
// The TableSoccer match: a square table standing on a corner, one goal on each side. Every seat
// keeps its goal with a paddle sliding on the rail in front of it and launches a ball of its own;
// balls bounce off paddles and the corner posts, and a ball in a goal costs the goal's owner a
// point. Every seat of the match starts with playerTotalScore points; when the HUD's clock runs
// out (CheckGameResult) the seats are ranked by the points they kept, equal points sharing a rank.
// The balls speed up in equal steps over the match. The table, paddles, balls, computer keepers
// and HUD reach the running manager through Instance().
#include <any>
#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "games/floor/TableSoccer/TableSoccerTuning.h"
#include "match/GameResultData.h"
#include "match/kit/GamingManager.h"
#include "match/kit/MatchEntities.h"

namespace Vorn::Main {

class TableSoccerBallEntity;
class TableSoccerBallEntityData;
class TableSoccerMapEntity;
class TableSoccerPlayerEntity;
class TableSoccerPlayerEntityData;

class TableSoccerManager : public GamingManager<TableSoccerManager> {
 public:
  static constexpr const char* TAG = "TableSoccer";
  static constexpr const char* mapPath = "Assets/GameMain/VResources/Modules/TableSoccer/Templates/TableSoccerMap.tpl";
  static constexpr const char* playerPath =
      "Assets/GameMain/VResources/Modules/TableSoccer/Templates/TableSoccerPlayer.tpl";
  static constexpr const char* ballPath =
      "Assets/GameMain/VResources/Modules/TableSoccer/Templates/TableSoccerBall.tpl";
  // The stick's turn per seat, degrees: the paddle slides the way the stick points on screen.
  static constexpr int JoystickDirection[4] = {-45, 135, 45, -135};
  static constexpr float BallDegreeBoundary = 75.0f;

  void SetTuning(const TableSoccerTuning& tuning) { _tuning = tuning; }
  const TableSoccerTuning& tuning() const { return _tuning; }

  void InitGame(const std::any& userData) override;
  void StartGame() override;
  void GameRestart() override;
  void ExitGame() override;
  void OnPlayerJoystickMove(int playerIndex, engine::Vector2 moveVector) override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;
  void Update() override;

  // From the table, the paddles and the balls, each time one is shown.
  void OnMapLoaded(TableSoccerMapEntity* entity);
  void OnPlayerLoaded(int playerIndex, TableSoccerPlayerEntity* playerEntity);
  void OnBallLoaded(int playerIndex, TableSoccerBallEntity* ballEntity);
  // The world position of the seat's launch point, and its launch direction (the paddle's
  // backward direction turned by up to +-75 degrees by where it stands on its rail); zero for a
  // seat without a paddle.
  engine::Vector3 GetBallSpawnPosition(int playerIndex) const;
  engine::Vector3 GetBallMoveDegree(int playerIndex) const;
  // A ball of seat `ballIndex` entered the goal of seat `playerIndex`.
  void OnGoaled(int playerIndex, int ballIndex);

  // For the HUD: a seat's points (0 beyond the match's seats); the end of play.
  int GetScore(int playerIndex) const;
  void CheckGameResult();
  int countDownTime() const { return _tuning.countDownTime; }

  // For the computer keepers: the point of the paddle's rail line nearest the moving ball that
  // passes closest to it (the world origin when no ball moves); the projection of p on the line
  // through p1 and p2.
  engine::Vector3 GetCatchPoint(TableSoccerPlayerEntity* playerEntity) const;
  static engine::Vector3 GetProjectPoint(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p);
  float AIDeterminedTime(GameAIType aiType) const;

  // The rows of a ranking by points: groups of equal points from the highest, seats in seat order
  // within a group, group k ranked k + 1, the first group winning. `winner` is the last seat of the
  // first group.
  struct Standing {
    int playerIndex = 0;
    int score = 0;
    GameAIType aiType = GameAIType::NotAI;
  };
  static std::vector<GameResultData> RankByPointsKept(const std::vector<Standing>& seats, int& winner);

  // Read-only views for the HUD, tests and tools.
  TableSoccerPlayerEntity* GetPlayer(int playerIndex) const { return _playerEntityDic.Get(playerIndex); }
  TableSoccerBallEntity* GetBall(int playerIndex) const { return _ballEntityDic.Get(playerIndex); }
  const std::vector<std::pair<int, TableSoccerPlayerEntity*>>& players() const { return _playerEntityDic.entries(); }
  const std::vector<std::pair<int, TableSoccerBallEntity*>>& balls() const { return _ballEntityDic.entries(); }
  TableSoccerMapEntity* map() const { return _mapEntity; }
  const std::vector<int>& playerScores() const { return _playerScores; }
  const std::vector<float>& ballSpeeds() const { return _ballSpeeds; }
  int playerCount() const { return _playerCount; }
  float roundTime() const { return _roundTime; }
  float curRoundTime() const { return _curRoundTime; }
  int curRoundIndex() const { return _curRoundIndex; }
  int winPlayerIndex() const { return _winPlayerIndex; }
  int playerGoalCount() const { return _playerGoalCount; }
  // Speed steps taken this match, with the match time at which each was taken.
  const std::vector<float>& stepTimes() const { return _stepTimes; }

 private:
  void CreatePlayers();
  void CreateBall(int playerIndex, TableSoccerPlayerEntity* playerEntity);
  void ResetScores();
  float RotateSpeed() const;
  int ConcededBySeatOne() const;

  TableSoccerTuning _tuning;
  int _playerCount = 4;
  SeatEntities<TableSoccerPlayerEntity> _playerEntityDic;
  std::vector<std::shared_ptr<TableSoccerPlayerEntityData>> _playerEntityDatas;
  SeatEntities<TableSoccerBallEntity> _ballEntityDic;
  std::vector<std::shared_ptr<TableSoccerBallEntityData>> _ballEntityDatas;
  TableSoccerMapEntity* _mapEntity = nullptr;
  int _mapEntityId = 0;
  std::vector<int> _playerScores = std::vector<int>(4, 0);
  float _roundTime = 0;
  float _curRoundTime = 0;
  int _curRoundIndex = 0;
  std::vector<float> _ballSpeeds;
  int _winPlayerIndex = 0;
  int _playerGoalCount = 0;
  std::vector<float> _stepTimes;
};

}  // namespace Vorn::Main
