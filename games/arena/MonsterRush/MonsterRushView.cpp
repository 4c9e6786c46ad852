/*
 * Shows a score badge for each seat and lets the manager write to it while the form is open.
 * OnInit collects the badges and sets the seat callback, OnOpen shows the seats and makes the view
 * known to the manager, and OnClose takes it back.
 */
#include "games/arena/MonsterRush/MonsterRushView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "games/arena/MonsterRush/MonsterRushManager.h"
#include "match/CommonScoreItem.h"
#include "match/GamingData.h"

namespace Vorn::Main {

void MonsterRushView::OnInit(const std::any& userData) {
  engine::UIFormLogic::OnInit(userData);
  _scoreItem = gameObject()->GetComponentsInChildren<CommonScoreItem>(true);
  // A hero that is out keeps its badge, showing how long it stayed in.
  _seats.BindChildren<CommonScoreItem>(gameObject(), {SeatHud::Corners::Oblique, itemOffsetX, itemOffsetY, false});
  _seats.onShowSeat = [this](int seat) {
    // Seats count from 1 and the list from 0, so seat 1 is item 0.
    CommonScoreItem* item = _scoreItem[static_cast<size_t>(seat - 1)];
    item->SetBgColor(seat);
    item->ResetItem();
  };
}

void MonsterRushView::OnOpen(const std::any& userData) {
  engine::UIFormLogic::OnOpen(userData);
  // The pointer form of any_cast gives null for another type instead of throwing. That case and an
  // empty shared pointer both show the seats without match data.
  if (const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData); data != nullptr && *data != nullptr) {
    _seats.Open(this, **data);
  } else {
    _seats.ShowSeats();
  }
  if (MonsterRushManager* manager = MonsterRushManager::Instance()) manager->_monsterRushView = this;
}

void MonsterRushView::SetPlayerScore(int playerIndex, int score) {
  // A seat without a badge is ignored.
  if (playerIndex < 1 || playerIndex > static_cast<int>(_scoreItem.size())) return;
  _scoreItem[static_cast<size_t>(playerIndex - 1)]->SetScore(score);
}

void MonsterRushView::OnClose(bool isShutdown, const std::any& userData) {
  // Cleared only if it still points here, so a view opened since then keeps its place.
  if (MonsterRushManager* manager = MonsterRushManager::Instance();
      manager != nullptr && manager->_monsterRushView == this)
    manager->_monsterRushView = nullptr;
  engine::UIFormLogic::OnClose(isShutdown, userData);
}

}  // namespace Vorn::Main
