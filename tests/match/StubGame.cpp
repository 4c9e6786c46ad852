/*
 * Drives a match by counting touches. A registered game id gets a template builder and an entity
 * type; showing the entity publishes its manager in the match context and initialises it, and
 * touches then count towards the end.
 */
#include "StubGame.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "match/GamingComponent.h"
#include "match/MatchContext.h"

namespace Vorn::Main {

void StubGameManager::StartGame() {
  BaseGamingManager::StartGame();
  ++starts;
  // A restarted match counts from zero again, while starts keeps adding up.
  touches = 0;
}

void StubGameManager::OnPlayerTouchDown(int playerIndex) {
  BaseGamingManager::OnPlayerTouchDown(playerIndex);
  if (!isGaming) return;
  // With touchesToEnd at 3, touches 1 and 2 return here and the third goes on.
  if (++touches < touchesToEnd) return;
  // The rows are in place before GameEnd runs.
  gameResults = resultRows;
  GameEnd(winTeam);
}

void StubGameManager::AddUpdateAchievementData() {
  for (auto [id, n] : achievementCounts) AddAchievenmentData(id, n);
}

void StubGameManager::AddUpdateDailyTaskData() {
  for (auto [id, n] : dailyTaskCounts) AddDailyTaskData(id, n);
}

void StubGameManagerEntity::OnShow(const std::any& userData) {
  engine::EntityLogic::OnShow(userData);
  auto* manager = gameObject()->GetComponent<StubGameManager>();
  // Set before InitGame, so code reached from there finds this manager in the context.
  MatchContext::Gaming->curGameManager = manager;
  manager->InitGame(userData);
}

void RegisterStubGame(GameID gameID) {
  const GamingComponent::GameRow* row = GamingComponent::FindGameRow(gameID);
  engine::AssetRegistry::Get().RegisterBuilder(GamingComponent::ManagerAssetPath(*row), [](engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("StubGameManager", parent);
    go->AddComponent<StubGameManager>();
    return go;
  });
  GamingComponent::RegisterManagerEntity<StubGameManagerEntity>(gameID);
}

void UnregisterStubGame(GameID gameID) {
  const GamingComponent::GameRow* row = GamingComponent::FindGameRow(gameID);
  engine::AssetRegistry::Get().UnregisterBuilder(GamingComponent::ManagerAssetPath(*row));
  GamingComponent::UnregisterManagerEntity(gameID);
}

}  // namespace Vorn::Main
