/*
 * Shows the score badges of the seats and keeps them up to date during a match. OnInit collects
 * the badges and binds them to their corners, OnOpen lets the seat HUD show the seats of the
 * match, and score events then reach a badge through Item.
 */
#include "games/table/Pool/PoolView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "games/table/Pool/PoolManager.h"
#include "games/table/Pool/PoolViewScoreItem.h"
#include "match/GameCommonUtils.h"
#include "match/GamingData.h"
#include "match/events/ScoreChangeEventArgs.h"
#include "shell/FormLayout.h"

namespace Vorn::Main {

void PoolView::OnInit(const std::any& userData) {
  MatchUiForm::OnInit(userData);
  _scoreItems = gameObject()->GetComponentsInChildren<PoolViewScoreItem>(true);
  _seats.BindChildren<PoolViewScoreItem>(gameObject(), {SeatHud::Corners::Clockwise, offsetX, offsetY});
  _seats.onShowSeat = [this](int seat) {
    // A seat starts from 0 whenever it is shown, so a form opened again carries no old score.
    if (PoolViewScoreItem* item = Item(seat)) {
      item->SetScore(0);
      if (item->_scoreText != nullptr) FormLayout::InkOn(item->_scoreText, GameCommonUtils::GetPlayerColor(seat));
    }
  };
}

void PoolView::OnOpen(const std::any& userData) {
  MatchUiForm::OnOpen(userData);
  if (const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData); data != nullptr && *data != nullptr) {
    _seats.Open(this, **data);
    // Computer seats have badges too: every corner is placed, not only the people's.
    _seats.Place(PlayerCountType::FourPlayer);
  }
  Subscribe(PoolManager::Context().events(), &PoolView::OnScoreChange);
}

// Seats count from 1 and the list from 0, so seat 1 is entry 0; a seat outside the list gives
// nullptr.
PoolViewScoreItem* PoolView::Item(int playerIndex) const {
  if (playerIndex < 1 || playerIndex > static_cast<int>(_scoreItems.size())) return nullptr;
  return _scoreItems[static_cast<size_t>(playerIndex - 1)];
}

void PoolView::OnScoreChange(const ScoreChangeEventArgs& e) {
  if (PoolViewScoreItem* item = Item(e.playerIndex)) item->SetScore(e.score);
}

}  // namespace Vorn::Main
