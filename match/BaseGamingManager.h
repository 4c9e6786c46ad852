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

namespace Vorn::Main {

class BaseGamingManager : public engine::Behaviour, public IGamingManager {
 public:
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

  float _startGameTime = 3;
  float _startEndTime = 2;
  std::shared_ptr<GamingData> cacheGamingData;
  bool isGaming = false;
  std::shared_ptr<GameResultSystemInfo> gameResultSystemInfo;
  std::vector<GameResultData> gameResults;
  int dicePlayerIndex = 0;
  bool gameTrue = false;
  int _winAddTime = 1000;
  float GameEndTime = 0;
  std::vector<int> gamePackageSelectData;
  int gameDifficulty = 0;
  int playerCountType = 0;
  IMatchProgression::UpdateList achievementUpdateList;
  IMatchProgression::UpdateList dailyTaskUpdateList;

 protected:
  float _gameStartTime = 0;
  float _gameInitTime = 0;
  std::vector<int> _gameTrueList;
  bool _isGameStart = false;

  void OpenCountOrDiceView();
  void GameEndInvoke();

 private:
  // Holds the match behind its game-over form: the physics worlds are not stepped and the games'
  // entities get no OnUpdate, until the match is played again (GameRestart) or left (ExitGame).
  static void HoldMatch(bool hold);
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
