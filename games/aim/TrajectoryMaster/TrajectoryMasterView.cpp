/*
 * Shows the seats' bullet counts and passes touches on to the manager as aiming calls. OnInit
 * gathers the clip items and pads, OnOpen picks the pads in use and starts listening for count
 * changes, and OnClose takes the pads' registrations back. The pads keep no pointer to the manager
 * or a shooter: they look it up on each call and do nothing when there is no manager.
 */
#include "games/aim/TrajectoryMaster/TrajectoryMasterView.h"

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterBulletCountChangeEventArgs.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterManager.h"
#include "games/aim/TrajectoryMaster/TrajectoryMasterPlayerEntity.h"
#include "match/GameCommonUtils.h"
#include "match/GamingData.h"
#include "match/controller/SeatPads.h"

namespace Vorn::Main {

void TrajectoryMasterUIItem::SetBulletCount(int count) {
  for (size_t i = 0; i < imgBullets.size(); ++i) {
    // An empty slot is skipped but keeps its place. A count of 3 shows images 0, 1 and 2; zero or
    // less hides them all, and a count above the size shows them all.
    if (imgBullets[i] != nullptr) imgBullets[i]->gameObject()->SetActive(static_cast<int>(i) < count);
  }
}

int TrajectoryMasterUIItem::shownBullets() const {
  int n = 0;
  for (engine::Image* image : imgBullets) n += image != nullptr && image->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

namespace {
TrajectoryMasterPlayerEntity* ShooterOf(int playerIndex) {
  TrajectoryMasterManager* manager = TrajectoryMasterManager::Instance();
  return manager != nullptr ? manager->GetPlayer(playerIndex) : nullptr;
}
}  // namespace

void TrajectoryMasterTouchItem::BindPad() {
  // The callback holds a copy of the seat number and finds the shooter when asked, so it keeps no
  // pointer to one. UnbindPad() uses playerIndex again, so that must not change while the pad is
  // bound.
  const int seat = playerIndex;
  SeatPads::Register(seat, this,
                     {[seat]() -> std::optional<engine::Vector2> {
                        engine::Vector2 point;
                        TrajectoryMasterPlayerEntity* shooter = ShooterOf(seat);
                        if (shooter == nullptr || !shooter->ScreenPoint(point)) return std::nullopt;
                        return point;
                      },
                      [] { return padReach; }});
}

void TrajectoryMasterTouchItem::UnbindPad() { SeatPads::Unregister(playerIndex, this); }

void TrajectoryMasterTouchItem::OnPointerDown(engine::PointerEventData& eventData) {
  if (TrajectoryMasterManager* manager = TrajectoryMasterManager::Instance())
    manager->OnPlayerDragDown(playerIndex, eventData.position);
}

void TrajectoryMasterTouchItem::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
  eventData.useDragThreshold = false;  // the aim follows the finger from the first pixel
}

void TrajectoryMasterTouchItem::OnDrag(engine::PointerEventData& eventData) {
  if (TrajectoryMasterManager* manager = TrajectoryMasterManager::Instance())
    manager->OnPlayerDrag(playerIndex, eventData.position);
}

void TrajectoryMasterTouchItem::OnPointerUp(engine::PointerEventData&) {
  if (TrajectoryMasterManager* manager = TrajectoryMasterManager::Instance()) manager->OnPlayerDragUp(playerIndex);
}

void TrajectoryMasterView::OnInit(const std::any& userData) {
  engine::UIFormLogic::OnInit(userData);
  // Items are later picked by position, seat 1 at index 0, so the children's order has to follow
  // the seats.
  trajectoryMasterUIItems = gameObject()->GetComponentsInChildren<TrajectoryMasterUIItem>(true);
  trajectoryMasterTouchItems = gameObject()->GetComponentsInChildren<TrajectoryMasterTouchItem>(true);
  _seats.BindChildren<TrajectoryMasterUIItem>(gameObject(), {SeatHud::Corners::Oblique, itemOffsetX, itemOffsetY});
  _seats.onShowSeat = [this](int seat) {
    // Seats count from 1 and the list from 0; a seat without an item is passed over.
    if (seat >= 1 && seat <= static_cast<int>(trajectoryMasterUIItems.size()))
      trajectoryMasterUIItems[static_cast<size_t>(seat - 1)]->ResetItem();
  };
}

void TrajectoryMasterView::OnOpen(const std::any& userData) {
  engine::UIFormLogic::OnOpen(userData);
  int humans = 1;
  // The pointer form of any_cast gives null for another type instead of throwing. The shared
  // pointer inside may be empty too, and both cases fall to the branch without match data, where
  // one person is assumed.
  if (const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData); data != nullptr && *data != nullptr) {
    _seats.Open(this, **data);
    humans = GameCommonUtils::GetRealPlayerCount((*data)->playerCountType);
  } else {
    _seats.ShowSeats();
  }
  // A pad takes touches only for a seat a person plays.
  for (TrajectoryMasterTouchItem* pad : trajectoryMasterTouchItems) {
    // People hold the lowest seats: with two of them, pads 1 and 2 are on and 3 and 4 off.
    const bool human = pad->playerIndex >= 1 && pad->playerIndex <= humans;
    pad->gameObject()->SetActive(human);
    if (human) {
      pad->BindPad();
    } else {
      // The form can be opened again with fewer people, so a seat that was bound before must give
      // up its registration.
      pad->UnbindPad();
    }
  }
  Subscribe(TrajectoryMasterManager::Context().events(),
            &TrajectoryMasterView::OnTrajectoryMasterBulletCountChangeEvent);
  // Clips start out full; after this the events alone change them, apart from a seat being shown
  // again.
  ResetItem();
}

void TrajectoryMasterView::OnClose(bool isShutdown, const std::any& userData) {
  // Every pad is unbound, whether a person played it or not, so no registration keeps pointing at
  // a pad of a closed form.
  for (TrajectoryMasterTouchItem* pad : trajectoryMasterTouchItems) pad->UnbindPad();
  engine::UIFormLogic::OnClose(isShutdown, userData);
}

void TrajectoryMasterView::ResetItem() {
  for (TrajectoryMasterUIItem* item : trajectoryMasterUIItems) item->ResetItem();
}

void TrajectoryMasterView::OnTrajectoryMasterBulletCountChangeEvent(
    const TrajectoryMasterBulletCountChangeEventArgs& e) {
  // An event for a seat without an item is dropped before the index is formed, since 0 would wrap
  // to a huge size_t.
  if (e.playerIndex < 1 || e.playerIndex > static_cast<int>(trajectoryMasterUIItems.size())) return;
  trajectoryMasterUIItems[static_cast<size_t>(e.playerIndex - 1)]->SetBulletCount(e.bulletCount);
}

}  // namespace Vorn::Main
