/*
 * Ends a match after a set number of touches during play, handing over the rows and winner from
 * the static settings, which a test fills in before play.
 */
#include "StubGame.h"

#include "engine/core/GameObject.h"
#include "match/kit/GameModule.h"

namespace Vorn::Main {

void StubGameManager::StartGame() {
  BaseGamingManager::StartGame();
  ++starts;
  touches = 0;
}

void StubGameManager::OnPlayerTouchDown(int playerIndex) {
  BaseGamingManager::OnPlayerTouchDown(playerIndex);
  if (!isGaming) return;
  // With touchesToEnd at 3, two touches return here and the third ends the match.
  if (++touches < touchesToEnd) return;
  EndMatch(resultRows, winTeam);
}

void StubGameManager::AddUpdateAchievementData() {
  for (auto [id, n] : achievementCounts) AddAchievenmentData(id, n);
}

void StubGameManager::AddUpdateDailyTaskData() {
  for (auto [id, n] : dailyTaskCounts) AddDailyTaskData(id, n);
}

void RegisterStubGame(GameID gameID) {
  GameModule& module = GameModule::Of(gameID);
  // Clears the id's earlier registration before the stub's entity takes its place.
  module.Unregister();
  module.ManagerEntity<StubGameManagerEntity>([](engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("StubGameManager", parent);
    root->AddComponent<StubGameManager>();
    return root;
  });
}

void UnregisterStubGame(GameID gameID) { GameModule::Of(gameID).Unregister(); }

}  // namespace Vorn::Main
