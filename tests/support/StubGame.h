#pragma once
// The smallest game on the kit, for match tests and as the example docs/adding-a-game.md starts
// from: its manager ends the match after a chosen number of taps during play, with the result rows
// and winner the test chooses, and reports the counts the test chooses. Its manager entity is the
// kit's, so it opens the controller form of the game id's table row like every game.
#include <utility>
#include <vector>

#include "match/MatchEnums.h"
#include "match/kit/GameManagerEntity.h"
#include "match/kit/GamingManager.h"

namespace Vorn::Main {

class StubGameManager : public GamingManager<StubGameManager> {
 public:
  // Set by the test before the match.
  static inline int touchesToEnd = 3;
  static inline int winTeam = 1;
  static inline std::vector<GameResultData> resultRows;
  static inline std::vector<std::pair<int, int>> achievementCounts;
  static inline std::vector<std::pair<int, int>> dailyTaskCounts;

  void StartGame() override;
  void OnPlayerTouchDown(int playerIndex) override;
  void AddUpdateAchievementData() override;
  void AddUpdateDailyTaskData() override;

  int starts = 0;
  int touches = 0;

  // What the match-flow tests read or set of the base directly.
  using BaseGamingManager::achievementUpdateList;
  using BaseGamingManager::dailyTaskUpdateList;
  using BaseGamingManager::GameEndTime;
};

class StubGameManagerEntity : public GameManagerEntity<StubGameManager> {};

// Registers the stub's manager template (at the game row's path) and entity for a game id.
void RegisterStubGame(GameID gameID);
void UnregisterStubGame(GameID gameID);

}  // namespace Vorn::Main
