/*
 * Keeps the HUD's four corner items in step with the match. OnInit collects the items and sets how
 * a seat looks when it is shown, OnOpen shows the seats and then subscribes to the manager's
 * events, and from there each event changes the one item its player index points to.
 */
#include "games/aim/RevolverDuel/RevolverDuelView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "games/aim/RevolverDuel/RevolverDuelBuffChangeEventArgs.h"
#include "games/aim/RevolverDuel/RevolverDuelBuffType.h"
#include "games/aim/RevolverDuel/RevolverDuelBulletCountChangeEventArgs.h"
#include "games/aim/RevolverDuel/RevolverDuelManager.h"
#include "games/aim/RevolverDuel/RevolverDuelUIItem.h"
#include "match/GamingData.h"

namespace Vorn::Main {

void RevolverDuelView::OnInit(const std::any& userData) {
  engine::UIFormLogic::OnInit(userData);
  _revolverDuelUIItems = gameObject()->GetComponentsInChildren<RevolverDuelUIItem>(true);
  _seats.BindChildren<RevolverDuelUIItem>(gameObject(), {SeatHud::Corners::Oblique, itemOffsetX, itemOffsetY});
  // Brings a seat back to its starting look, so bullets or icons left from an earlier match do not
  // carry over.
  _seats.onShowSeat = [this](int seat) {
    RevolverDuelUIItem* item = ItemOf(seat);
    item->SetBulletIcon(nomalBulletResPath);
    item->SetBuffIcon(false, "");
    item->ResetBulletCount();
  };
}

void RevolverDuelView::OnOpen(const std::any& userData) {
  engine::UIFormLogic::OnOpen(userData);
  // The pointer form of any_cast gives null instead of throwing when the user data holds another
  // type. The second test catches a shared pointer that holds nothing; in both cases the seats are
  // shown without match data.
  if (const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData); data != nullptr && *data != nullptr) {
    _seats.Open(this, **data);
  } else {
    _seats.ShowSeats();
  }
  Subscribe(RevolverDuelManager::Context().events(), &RevolverDuelView::OnBuffChange);
  Subscribe(RevolverDuelManager::Context().events(), &RevolverDuelView::OnBulletCountChange);
}

// Player indices start at 1, so index 1 gives entry 0. With four items, 0 and 5 both give null,
// which the event handlers take as nothing to do.
RevolverDuelUIItem* RevolverDuelView::ItemOf(int playerIndex) const {
  if (playerIndex < 1 || playerIndex > static_cast<int>(_revolverDuelUIItems.size())) return nullptr;
  return _revolverDuelUIItems[static_cast<size_t>(playerIndex - 1)];
}

void RevolverDuelView::OnBuffChange(const RevolverDuelBuffChangeEventArgs& change) {
  RevolverDuelUIItem* item = ItemOf(change.playerIndex);
  if (item == nullptr) return;
  auto type = static_cast<RevolverDuelBuffType>(change.buffType);
  if (change.isActive) {
    if (type == RevolverDuelBuffType::cowboyBoots) item->SetBuffIcon(true, cowboyBootsResPath);
    // Both bullet buffs draw on the same images, so the one that started last decides the picture.
    if (type == RevolverDuelBuffType::unlimitedBullet) item->SetBulletIcon(unlimitedBulletResPath);
    if (type == RevolverDuelBuffType::doubleBullet) item->SetBulletIcon(doubleBulletResPath);
  } else if (type == RevolverDuelBuffType::cowboyBoots) {
    item->SetBuffIcon(false, "");
  } else {
    // Either bullet buff ending shows the normal bullets, though the other may still be held.
    item->SetBulletIcon(nomalBulletResPath);
  }
}

// The event carries the full count and not a difference, so the display is right again after any
// single event.
void RevolverDuelView::OnBulletCountChange(const RevolverDuelBulletCountChangeEventArgs& change) {
  if (RevolverDuelUIItem* item = ItemOf(change.playerIndex)) item->SetBulletCount(change.bulletCount);
}

}  // namespace Vorn::Main
