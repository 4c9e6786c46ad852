/*
 * Passes a seat's pointer events to the manager, which hands them to the seat's archer. It also
 * registers the area as the seat's pad, with callbacks that look up the archer anew at each call,
 * so they hold no pointer to an archer that may have been replaced.
 */
#include "games/aim/ArcheryMaster/ArcheryMasterClickItem.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "games/aim/ArcheryMaster/ArcheryMasterManager.h"
#include "games/aim/ArcheryMaster/ArcheryMasterPlayerEntity.h"
#include "match/controller/SeatPads.h"

namespace Vorn::Main {

namespace {

// Null when no manager exists or the seat has no archer; both pad callbacks check for it.
ArcheryMasterPlayerEntity* ArcherOf(int playerIndex) {
  ArcheryMasterManager* manager = ArcheryMasterManager::Instance();
  return manager != nullptr ? manager->GetPlayer(playerIndex) : nullptr;
}

}  // namespace

void ArcheryMasterClickItem::BindPad() {
  // The callbacks capture a copy of the seat number, not this item. UnbindPad unregisters with the
  // current playerIndex, so that must not change between the two calls.
  const int seat = playerIndex;
  SeatPads::Register(seat, this,
                     {[seat]() -> std::optional<engine::Vector2> {
                        engine::Vector2 point;
                        ArcheryMasterPlayerEntity* archer = ArcherOf(seat);
                        if (archer == nullptr || !archer->ScreenPoint(point)) return std::nullopt;
                        return point;
                      },
                      [seat] {
                        ArcheryMasterPlayerEntity* archer = ArcherOf(seat);
                        return archer != nullptr ? archer->ScreenLength(padReach) : 0.0f;
                      }});
}

void ArcheryMasterClickItem::UnbindPad() { SeatPads::Unregister(playerIndex, this); }

void ArcheryMasterClickItem::ResetHint() {
  if (hint != nullptr) hint->SetActive(true);
}

void ArcheryMasterClickItem::OnPointerDown(engine::PointerEventData& eventData) {
  if (hint != nullptr) hint->SetActive(false);
  if (ArcheryMasterManager* manager = ArcheryMasterManager::Instance())
    manager->OnPointerDown(playerIndex, eventData.position);
}

void ArcheryMasterClickItem::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
  eventData.useDragThreshold = false;  // the aim follows the finger from the first pixel
}

void ArcheryMasterClickItem::OnDrag(engine::PointerEventData& eventData) {
  if (ArcheryMasterManager* manager = ArcheryMasterManager::Instance())
    manager->OnPlayerDrag(playerIndex, eventData.position);
}

// Passes on no position: the archer ends its drag with what the earlier down and drag calls gave
// it.
void ArcheryMasterClickItem::OnPointerUp(engine::PointerEventData&) {
  if (ArcheryMasterManager* manager = ArcheryMasterManager::Instance()) manager->OnPointerUp(playerIndex);
}

}  // namespace Vorn::Main
