/*
 * Turns a finger on a side's pad into the king's yaw, taken from the direction between the king's
 * screen point and the finger. A press stores that point and starts the aim, dragging keeps
 * turning the king around the stored point, and release shoots. BindPad() offers the same pad to
 * SeatPads with a screen point and a reach, both worked out when asked for.
 */
#include "games/aim/VovOridavudor/VovOridavudorItem.h"

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "games/aim/VovOridavudor/VovOridavudorManager.h"
#include "match/controller/SeatPads.h"

namespace Vorn::Main {

// False means there is no usable point: no manager, camera or king, or a projection that isn't
// finite. In that last case point has already been overwritten, so callers must read it only on
// true.
bool VovOridavudorItem::KingScreenPoint(int playerIndex, engine::Vector2& point) {
  VovOridavudorManager* manager = VovOridavudorManager::Instance();
  engine::Camera* camera = engine::Camera::main();
  if (manager == nullptr || camera == nullptr || manager->GetPlayer(playerIndex) == nullptr) return false;
  engine::Vector3 screen = camera->WorldToScreenPoint(manager->GetPlayerTransfomPosition(playerIndex));
  point = {screen.x, screen.y};
  return std::isfinite(point.x) && std::isfinite(point.y);
}

float VovOridavudorItem::GetAngle(engine::Vector2 position) const {
  const engine::Vector2 offset = position - _princessPosition;
  // With x given first, the angle runs clockwise from straight up: up is 0 and right is 90. Side 2
  // faces down, where atan2 jumps from 180 to -180; adding 360 turns -135 into 225 and keeps its
  // range unbroken.
  float yaw = std::atan2(offset.x, offset.y) * engine::Mathf::Rad2Deg;
  if (playerIndex == 2 && yaw < 0) yaw += 360;
  return yaw;
}

void VovOridavudorItem::OnPointerDown(engine::PointerEventData& eventData) {
  // The hint goes at the first touch, even when no manager is there to take the aim.
  ShowHint(false);
  VovOridavudorManager* manager = VovOridavudorManager::Instance();
  if (manager == nullptr) return;
  engine::Vector2 king;
  // If the king can't be projected now, the point from an earlier press stays in use.
  if (KingScreenPoint(playerIndex, king)) _princessPosition = king;
  manager->EnterPlayerAim(playerIndex);
  _tempoffSet = eventData.position - _princessPosition;
  // The press itself already turns the king, so a tap without any drag shoots towards the finger.
  manager->SetPlayerRotate(playerIndex, GetAngle(eventData.position));
}

void VovOridavudorItem::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
  eventData.useDragThreshold = false;  // the king follows the finger from the first pixel
}

void VovOridavudorItem::OnDrag(engine::PointerEventData& eventData) {
  VovOridavudorManager* manager = VovOridavudorManager::Instance();
  if (manager == nullptr) return;
  _tempoffSet = eventData.position - _princessPosition;
  manager->SetPlayerRotate(playerIndex, GetAngle(eventData.position));
}

void VovOridavudorItem::OnPointerUp(engine::PointerEventData&) {
  // The release position isn't used; the shot follows the yaw set by the last press or drag.
  if (VovOridavudorManager* manager = VovOridavudorManager::Instance()) manager->PlayerShoot(playerIndex);
}

void VovOridavudorItem::BindPad() {
  // The callbacks copy the seat number and so don't depend on this item's fields.
  const int seat = playerIndex;
  SeatPads::Register(seat, this,
                     {[seat]() -> std::optional<engine::Vector2> {
                        engine::Vector2 point;
                        if (!KingScreenPoint(seat, point)) return std::nullopt;
                        return point;
                      },
                      [seat] {
                        VovOridavudorManager* manager = VovOridavudorManager::Instance();
                        engine::Camera* camera = engine::Camera::main();
                        if (manager == nullptr || camera == nullptr) return 0.0f;
                        // Screen pixels of padReach world units across the field at the king.
                        const engine::Vector3 at = manager->GetPlayerTransfomPosition(seat);
                        const engine::Vector3 a = camera->WorldToScreenPoint(at);
                        const engine::Vector3 b =
                            camera->WorldToScreenPoint(at + engine::Vector3(manager->tuning().padReach, 0, 0));
                        // Only the length matters, so a camera that shows world x reversed still
                        // gives a positive reach: 400 and 520 give 120, as do 520 and 400.
                        return std::fabs(b.x - a.x);
                      }});
}

void VovOridavudorItem::UnbindPad() { SeatPads::Unregister(playerIndex, this); }

void VovOridavudorItem::ShowHint(bool show) {
  if (hint != nullptr) hint->SetActive(show);
}

}  // namespace Vorn::Main
