/*
 * Feeds the per-seat HUD items from both directions. OnInit collects them once, hidden ones
 * included, and hands the seat kit a callback that puts an item in its starting state whenever its
 * seat is shown. OnUpdate pulls the pointer positions from the manager, while hit points and slaps
 * are pushed in through SetHPProgress and PlayerAttack. The item list's order is the seat order,
 * which ItemOf and OnUpdate both rely on.
 */
#include "games/aim/SlapTheFace/SlapTheFaceView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "games/aim/SlapTheFace/SlapTheFaceManager.h"
#include "games/aim/SlapTheFace/SlapTheFaceUIItem.h"
#include "match/GameCommonUtils.h"
#include "match/GamingData.h"

namespace Vorn::Main {

void SlapTheFaceView::OnInit(const std::any& userData) {
  engine::UIFormLogic::OnInit(userData);
  _slapTheFaceUIItems = gameObject()->GetComponentsInChildren<SlapTheFaceUIItem>(true);
  _seats.BindChildren<SlapTheFaceUIItem>(gameObject(), {SeatHud::Corners::Oblique, itemOffsetX, itemOffsetY});
  _seats.onShowSeat = [this](int seat) {
    SlapTheFaceUIItem* item = ItemOf(seat);
    item->SetPlayerIndex(seat);
    item->SetPoint(-1);
    item->SetHPProgress(1);
    item->ResetUI();
  };
}

void SlapTheFaceView::OnOpen(const std::any& userData) {
  engine::UIFormLogic::OnOpen(userData);
  // The pointer form of any_cast gives null on another type instead of throwing, so wrong data and
  // an empty shared_ptr both take the branch without match data.
  if (const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData); data != nullptr && *data != nullptr) {
    _curPlayerCount = GameCommonUtils::GetPlayerAndAICount((*data)->playerCountType);
    _seats.Open(this, **data);
  } else {
    _seats.ShowSeats();
  }
}

void SlapTheFaceView::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  engine::UIFormLogic::OnUpdate(elapseSeconds, realElapseSeconds);
  SlapTheFaceManager* manager = SlapTheFaceManager::Instance();
  if (manager == nullptr) return;
  // Index 0 is seat 1, hence the + 1; items of hidden seats are skipped.
  for (size_t i = 0; i < _slapTheFaceUIItems.size(); ++i) {
    SlapTheFaceUIItem* item = _slapTheFaceUIItems[i];
    if (item->gameObject()->activeInHierarchy()) item->SetPoint(manager->GetPlayerPoint(static_cast<int>(i) + 1));
  }
}

// Seats count from 1: with four items, seat 4 gives index 3, while 0 and 5 give null, which
// SetHPProgress and PlayerAttack ignore.
SlapTheFaceUIItem* SlapTheFaceView::ItemOf(int playerIndex) const {
  if (playerIndex < 1 || playerIndex > static_cast<int>(_slapTheFaceUIItems.size())) return nullptr;
  return _slapTheFaceUIItems[static_cast<size_t>(playerIndex - 1)];
}

void SlapTheFaceView::SetHPProgress(int playerIndex, float progress) {
  if (SlapTheFaceUIItem* item = ItemOf(playerIndex)) item->SetHPProgress(progress);
}

void SlapTheFaceView::PlayerAttack(int playerIndex) {
  if (SlapTheFaceUIItem* item = ItemOf(playerIndex)) item->ShowShadow();
}

}  // namespace Vorn::Main
