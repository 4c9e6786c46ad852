#pragma once
// How the match flow drives a game: initialise, start, exit, end, restart, player input and the
// match times.
#include <any>
#include <vector>

#include "engine/math/MathTypes.h"

namespace Vorn::Main {

class IGamingManager {
 public:
  virtual ~IGamingManager() = default;
  virtual void InitGame(const std::any& userData) = 0;
  virtual void StartGame() = 0;
  virtual void ExitGame() = 0;
  virtual void GameEnd(int winTeamIndex) = 0;
  virtual void GameRestart() = 0;
  virtual void RestartGame() = 0;
  virtual void OnPlayerTouchDown(int playerIndex) = 0;
  virtual void OnPlayerJoystickDown(int playerIndex) = 0;
  virtual void OnPlayerJoystickUp(int playerIndex) = 0;
  virtual void OnPlayerJoystickMove(int playerIndex, engine::Vector2 moveVector) = 0;
  virtual float GetGameStartTime() const = 0;
  virtual float GetGameInitTime() const = 0;
  virtual int GetGameEndTime() const = 0;
  virtual const std::vector<int>& GetGameTrueList() const = 0;
};

}  // namespace Vorn::Main
