/*
 * Connects a game's manager entity to the match. Showing it makes its manager the current one,
 * starts the game with the match data and opens the controller form that suits the data, before or
 * after the start as the binding says. Hiding it closes that form again.
 */
#include "match/kit/GameManagerEntity.h"

#include <memory>

#include "engine/core/Log.h"
#include "match/BaseGamingManager.h"
#include "match/GameControllerViewData.h"
#include "match/GamingComponent.h"
#include "match/GamingData.h"
#include "match/MatchServices.h"
#include "match/MenuFormId.h"

namespace Vorn::Main {

void MatchManagerEntity::OnShow(const std::any& userData) {
  Vorn::Entity::OnShow(userData);
  BaseGamingManager* gameManager = FindManager();
  // Gives null when the entity data is missing or of another type; the show then stops with no
  // form opened.
  const auto* data = dynamic_cast<const GamingData*>(m_EntityData);
  if (gameManager == nullptr || data == nullptr) {
    engine::Log::Error("A game's manager entity was shown without its manager or the match data.");
    return;
  }
  // Done before the controls open and the game starts, so both find the manager current and its
  // context set.
  if (MatchServices::Of(this).gaming() != nullptr) {
    MatchServices::Of(this).gaming()->curGameManager = gameManager;
    gameManager->SetContext(&MatchServices::Of(this).gaming()->services());
  }
  if (binding.controllerBeforeInit) OpenController(*data);
  gameManager->InitGame(userData);
  // A manager that refused the match (it took no match data, as a game without its data does)
  // leaves without its controls showing.
  if (!binding.controllerBeforeInit && gameManager->GetGamingData() != nullptr) OpenController(*data);
}

void MatchManagerEntity::OpenController(const GamingData& data) {
  int formId = 0;
  if (data.gameControllerType == GameControllerType::Touch) formId = MenuFormId::TouchControllerView;
  if (data.gameControllerType == GameControllerType::JoyStick) formId = MenuFormId::JoyStickControllerView;
  // Any other controller type opens no form.
  if (formId == 0) return;
  auto view = std::make_shared<GameControllerViewData>();
  view->countType = data.playerCountType;
  // A layout set in the binding wins over the one in the match data.
  view->uiType = binding.layout.value_or(data.controllerUIType);
  if (binding.pauseButton) view->pauseButtonPosition = *binding.pauseButton;
  // Remembered only when the form opened, so OnHide leaves forms alone that this entity did not
  // open.
  if (MatchServices::Of(this).OpenUIForm(formId, view)) openedForm_ = formId;
}

void MatchManagerEntity::OnHide(bool isShutdown, const std::any& userData) {
  // The form may already have been closed by other code.
  if (openedForm_ != 0 && MatchServices::Of(this).HasUIForm(openedForm_))
    MatchServices::Of(this).CloseUIForm(openedForm_);
  // Reset so that a later show and hide of the same entity starts without an old form id.
  openedForm_ = 0;
  Vorn::Entity::OnHide(isShutdown, userData);
}

}  // namespace Vorn::Main
