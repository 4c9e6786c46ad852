#include "match/controller/ControllerView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "match/GamingComponent.h"
#include "match/MatchContext.h"
#include "match/MenuServices.h"
#include "match/events/ControllerUIEffectEventArgs.h"
#include "match/events/GamePlayerDeathEventArgs.h"
#include "match/events/SetControllerViewEventArgs.h"
#include "match/events/SetControllerViewPauseBtnEventArgs.h"

namespace Vorn::Main {

void ControllerView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  if (_packageBtn != nullptr) {
    _packageBtn->gameObject()->SetActive(MenuServices::HasPackage(
        MatchContext::Gaming != nullptr ? static_cast<int>(MatchContext::Gaming->CurGameID()) : 0));
  }
  if (const GameControllerViewData* data = GameControllerViewData::Of(userData)) {
    ApplyLayout(*data);
    SetPauseButtonPosition(data->pauseButtonPosition);
  }
  ResetAll();
  Subscribe(MatchContext::Event, &ControllerView::OnGamePlayerDeathEvent);
  Subscribe(MatchContext::Event, &ControllerView::OnSetControllerViewEvent);
  Subscribe(MatchContext::Event, &ControllerView::OnControllerUIEffectEvent);
  Subscribe(MatchContext::Event, &ControllerView::OnSetControllerViewPauseBtnEvent);
}

}  // namespace Vorn::Main
