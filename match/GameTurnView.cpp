/*
 * Shows a single banner out of the form's set. OnOpen takes the turn data, or defaults if the type
 * is wrong, colours every banner by its list position, shrinks them all and pops up the current
 * player's. A timer then closes the form, and OnClose cancels that timer and resets the banners.
 */
#include "match/GameTurnView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "match/GameTrunItem.h"

namespace Vorn::Main {

void GameTurnView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  if (const auto* data = std::any_cast<GameTrunViewData>(&userData)) {
    _cacheData = *data;
  } else {
    engine::Log::Error("GameTurnView: open data is not turn data.");
    _cacheData = GameTrunViewData{};
  }
  _curIndex = _cacheData.trunPlayerIndex;
  gameTrunItems = gameObject()->GetComponentsInChildren<GameTrunItem>(true);
  // Swaps the second and third banners before colouring, so player 2's colour and turn go to the
  // banner found third. The list is fetched afresh on each opening, so swaps do not accumulate.
  if (_cacheData.trunPlayerCount > 2 && _cacheData.uiType == ControllerUIType::Round2) ChangePlayerIndex();
  for (size_t k = 0; k < gameTrunItems.size(); ++k) {
    gameTrunItems[k]->SetColor(static_cast<int>(k) + 1);
    gameTrunItems[k]->Show(false);
  }
  // An index outside the banners shows none rather than reading past the list.
  if (_curIndex >= 1 && _curIndex <= static_cast<int>(gameTrunItems.size())) gameTrunItems[_curIndex - 1]->Show(true);
  Invoke("CloseView", 1.0f, [this] { CloseView(); });
}

void GameTurnView::ChangePlayerIndex() {
  if (gameTrunItems.size() > 2) std::swap(gameTrunItems[1], gameTrunItems[2]);
}

void GameTurnView::CloseView() { CloseNow(); }

void GameTurnView::OnClose(bool isShutdown, const std::any& userData) {
  MatchUiForm::OnClose(isShutdown, userData);
  CancelInvoke("CloseView");
  for (GameTrunItem* item : gameTrunItems) item->ResetItem();
}

}  // namespace Vorn::Main
