/*
 * Connects the shown manager template to the match. Showing it publishes the manager as the
 * current game, opens the touch controller and then starts InitGame; hiding it closes the
 * controller again.
 */
#include "games/aim/RevolverDuel/RevolverDuelManagerEntity.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/EntityData.h"
#include "games/aim/RevolverDuel/RevolverDuelManager.h"
#include "match/GameControllerViewData.h"
#include "match/GamingComponent.h"
#include "match/GamingData.h"
#include "match/MatchContext.h"

namespace Vorn::Main {

// Expects the manager component on the same game object; null if it isn't there.
RevolverDuelManager* RevolverDuelManagerEntity::manager() const {
  return gameObject()->GetComponent<RevolverDuelManager>();
}

void RevolverDuelManagerEntity::OnShow(const std::any& userData) {
  engine::EntityLogic::OnShow(userData);
  RevolverDuelManager* gameManager = manager();
  const auto* data = dynamic_cast<const GamingData*>(Vorn::EntityData::From(userData));
  // Stops before anything is published or opened, so a bad template or wrong data leaves no
  // half-started match.
  if (gameManager == nullptr || data == nullptr) {
    engine::Log::Error("RevolverDuelManagerEntity shown without its manager or match data.");
    return;
  }
  if (MatchContext::Gaming != nullptr) MatchContext::Gaming->curGameManager = gameManager;
  auto view = std::make_shared<GameControllerViewData>();
  view->countType = data->playerCountType;
  view->uiType = ControllerUIType::Round;
  view->pauseButtonPosition = ControllerPositionData{{0.5f, 0}, {0, 0}, {0, 0, 0}, {0, 100}};
  MatchContext::OpenUIForm(RevolverDuelManager::TouchControllerViewFormId, view);
  gameManager->InitGame(userData);
}

void RevolverDuelManagerEntity::OnHide(bool isShutdown, const std::any& userData) {
  // Closes only the controller form; the match view is closed by the manager's GameEnd and
  // ExitGame.
  MatchContext::CloseUIForm(RevolverDuelManager::TouchControllerViewFormId);
  engine::EntityLogic::OnHide(isShutdown, userData);
}

}  // namespace Vorn::Main
