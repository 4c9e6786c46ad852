#pragma once
// A stand-in game for match tests: its manager ends the match after a chosen number of touches
// during play, with the result rows and winner the test chooses; its manager entity registers the
// manager and initialises it, as every game's manager entity does.
#include <any>
#include <string>
#include <vector>

#include "engine/app/EntityLogic.h"
#include "match/BaseGamingManager.h"
#include "match/MatchEnums.h"

namespace Vorn::Main {

class StubGameManager : public BaseGamingManager {
 public:
  // Set by the test before the match.
  static inline int touchesToEnd = 3;
  static inline int winTeam = 1;
  static inline std::vector<GameResultData> resultRows;
  static inline std::vector<std::pair<int, int>> achievementCounts;
  static inline std::vector<std::pair<int, int>> dailyTaskCounts;

  void OnPlayerTouchDown(int playerIndex) override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;
  void StartGame() override;

  int starts = 0;
  int touches = 0;
};

class StubGameManagerEntity : public engine::EntityLogic {
 public:
  void OnShow(const std::any& userData) override;
};

// Registers the stub's template (at the game's manager asset path) and entity for a game id.
void RegisterStubGame(GameID gameID);
void UnregisterStubGame(GameID gameID);

}  // namespace Vorn::Main
