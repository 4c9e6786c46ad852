#pragma once
// Base of every game's manager: the common life of a match. InitGame sets the camera, opens the
// countdown (or the dice form for dice games) and schedules "StartGame" after the start delay of
// game time; GameEnd flushes the match's progression counts, names the result rows, shows the win
// badges and schedules "GameEndInvoke" (the game-over form, behind which the match stands still);
// GameRestart plays again in place;
// ExitGame cancels the named calls and closes the match forms. Start and end analytics go out at
// InitGame/GameRestart and GameEnd, and the trace's "match_start" and "match_end" lines at
// StartGame and GameEnd.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/EventSubscriptions.h"
#include "engine/core/Behaviour.h"
#include "match/GameResultSystemInfo.h"
#include "match/GamingData.h"
#include "match/IGamingManager.h"
#include "match/IMatchProgression.h"
#include "match/MatchServices.h"

namespace Vorn::Main {

class BaseGamingManager : public engine::Behaviour, public IGamingManager {
 public:
  // Holds the match behind its game-over form: the physics worlds are not stepped and the games'
  // entities get no OnUpdate, until the match is played again (GameRestart) or left (ExitGame).
  void HoldMatch(bool hold) const;
  static constexpr const char* entityGroupName = "Game";

  void InitGame(const std::any& userData) override;
  virtual void SetCameraOrientation(GameOrientation gameOrientation);
  void StartGame() override;
  void ExitGame() override;
  void GameEnd(int winTeamIndex) override;
  virtual void ShowGameWinView();
  void GameRestart() override;
  void RestartGame() override;
  virtual int GetPlayerCount();
  void OnPlayerJoystickDown(int playerIndex) override;
  void OnPlayerJoystickMove(int playerIndex, engine::Vector2 moveVector) override;
  void OnPlayerJoystickUp(int playerIndex) override;
  void OnPlayerTouchDown(int playerIndex) override;
  virtual void SubscribeEvent();
  virtual void OnGamePackageUpdateEvent();
  virtual void UnsubscribeEvent();
  virtual void AddUpdateAchievementData() {}
  virtual void AddUpdateDailyTaskData() {}

  float GetGameStartTime() const final { return _gameStartTime; }
  float GetGameInitTime() const final { return _gameInitTime; }
  int GetGameEndTime() const final;
  const std::vector<int>& GetGameTrueList() const final { return _gameTrueList; }

  // Progression counts of the match. With a limit, counted only when the limit reaches the target.
  void AddAchievenmentData(int achievementID, int addCount);
  void AddAchievenmentData(int achievementID, int addCount, int limit);
  void AddDailyTaskData(int dailyTaskID, int addCount);
  void AddDailyTaskData(int dailyTaskID, int addCount, int limit);

  // A package id drawn uniformly from gamePackageSelectData (a game's theme or map); `fallback`,
  // logged, when the list is empty (the package table has no row of the game).
  int DrawPackage(int fallback);

  // Ends the match: appends `rows` to the match's result rows and calls GameEnd(winTeamIndex),
  // which names them, shows the win badges and opens the game-over form.
  void EndMatch(const std::vector<GameResultData>& rows, int winTeamIndex);

  // The services of the match (forms, events, entities, sounds, progression, the clock), handed
  // over by the manager entity before InitGame; the game's entities reach them through the
  // manager. Before it is handed over, the context of the scene the manager's entity is in.
  const MatchServices& context() const { return context_ != nullptr ? *context_ : MatchServices::Of(this); }
  void SetContext(const MatchServices* context) { context_ = context; }

  // What the match flow, the forms and the tests read of the running match.
  bool IsGaming() const { return isGaming; }
  const std::shared_ptr<GamingData>& GetGamingData() const { return cacheGamingData; }
  const std::vector<GameResultData>& GetGameResults() const { return gameResults; }
  bool IsGameTrue() const { return gameTrue; }
  int GetGameDifficulty() const { return gameDifficulty; }

  // The player who starts, drawn when the dice form opens (a test may choose it before the start).
  int dicePlayerIndex = 0;

 protected:
  float _startGameTime = 3;
  float _startEndTime = 2;
  std::shared_ptr<GamingData> cacheGamingData;
  bool isGaming = false;
  int _winAddTime = 1000;
  float GameEndTime = 0;
  std::vector<int> gamePackageSelectData;
  int gameDifficulty = 0;
  int playerCountType = 0;
  IMatchProgression::UpdateList achievementUpdateList;
  IMatchProgression::UpdateList dailyTaskUpdateList;

  float _gameStartTime = 0;
  float _gameInitTime = 0;
  std::vector<int> _gameTrueList;
  bool _isGameStart = false;

  void OpenCountOrDiceView();
  void GameEndInvoke();
  // Appends result rows of the match before its end, for a game whose rows are decided a moment
  // before it calls GameEnd (EndMatch does both at once).
  void AddResultRows(const std::vector<GameResultData>& rows);
  // The record line of the game-over form of the running match (a game that keeps a best score
  // sets it before GameEnd).
  void SetRecordScore(int score, bool isNewRecord, GameScoreType type);

 private:
  std::shared_ptr<GameResultSystemInfo> gameResultSystemInfo;
  std::vector<GameResultData> gameResults;
  bool gameTrue = false;
  const MatchServices* context_ = nullptr;

  void LoadPackages();
  void TryUpdateStatistics();
  void GameBeginEvent();
  void GameEndEvent();
  int GetPlayerRank(int playerIndex) const;
  bool IsPlayerWin() const;
  int HumanCount() const;
  void OnPackageEvent(void* sender, const engine::GameEventArgs& e);
  // Held from InitGame to ExitGame (and ended with the manager).
  engine::EventSubscriptions subscriptions_;
};

}  // namespace Vorn::Main
