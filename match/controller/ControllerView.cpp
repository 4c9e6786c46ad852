/*
 * Opens a controller form in a fixed order: package button, layout, pause button, reset, then
 * event subscriptions. The derived forms supply the layout, the reset and the event handlers.
 */
#include "match/controller/ControllerView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "match/GamingComponent.h"
#include "match/MatchServices.h"
#include "match/events/ControllerUIEffectEventArgs.h"
#include "match/events/GamePlayerDeathEventArgs.h"
#include "match/events/SetControllerViewEventArgs.h"
#include "match/events/SetControllerViewPauseBtnEventArgs.h"

namespace Vorn::Main {

void ControllerView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  if (_packageBtn != nullptr) {
    // Without a gaming component the package check is made for game id 0.
    _packageBtn->gameObject()->SetActive(
        context().HasPackage(context().gaming() != nullptr ? static_cast<int>(context().gaming()->CurGameID()) : 0));
  }
  if (const GameControllerViewData* data = GameControllerViewData::Of(userData)) {
    ApplyLayout(*data);
    SetPauseButtonPosition(data->pauseButtonPosition);
  }
  // Runs even when there was no layout data, and before subscribing, so the handlers start from
  // reset controls.
  ResetAll();
  Subscribe(context().events(), &ControllerView::OnGamePlayerDeathEvent);
  Subscribe(context().events(), &ControllerView::OnSetControllerViewEvent);
  Subscribe(context().events(), &ControllerView::OnControllerUIEffectEvent);
  Subscribe(context().events(), &ControllerView::OnSetControllerViewPauseBtnEvent);
}

}  // namespace Vorn::Main
