/*
 * Turns pointer events over the map into orders between cities and passes scores on to the seat
 * badges. A press on a city stores a drag under its pointer id, moves update that drag's line and
 * outlined target, and the release removes the drag and gives the order. All three steps find the
 * city with the same camera ray. Drags hold plain city pointers, so they are dropped, together
 * with their highlights, when the form closes or a controller view event arrives.
 */
#include "games/aim/KingdomWars/KingdomWarsView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "games/aim/KingdomWars/KingdomWarsCityLogic.h"
#include "games/aim/KingdomWars/KingdomWarsManager.h"
#include "match/CommonScoreItem.h"
#include "match/GamingData.h"
#include "match/events/SetControllerViewEventArgs.h"

namespace Vorn::Main {

namespace {

engine::Camera* SceneCamera() {
  engine::Transform* camera = KingdomWarsManager::Context().mainCamera();
  return camera != nullptr ? camera->gameObject()->GetComponent<engine::Camera>() : nullptr;
}

}  // namespace

// A null result has two meanings, which hitAnything separates: the ray met nothing (false), or it
// met an object with no city on it or above it (true). PointerDrag treats the two differently.
KingdomWarsCityLogic* KingdomWarsView::CityAt(engine::Vector2 screen, bool* hitAnything) {
  if (hitAnything != nullptr) *hitAnything = false;
  engine::Camera* camera = SceneCamera();
  if (camera == nullptr) return nullptr;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0}), hit)) return nullptr;
  if (hitAnything != nullptr) *hitAnything = true;
  engine::Transform* t = hit.transform();
  // A city's collider sits on the city or on a child of it.
  for (; t != nullptr; t = t->parent()) {
    if (auto* city = t->gameObject()->GetComponent<KingdomWarsCityLogic>()) return city;
  }
  return nullptr;
}

void KingdomWarsView::OnInit(const std::any& userData) {
  engine::UIFormLogic::OnInit(userData);
  _scoreItem = gameObject()->GetComponentsInChildren<CommonScoreItem>(true);
  _seats.BindChildren<CommonScoreItem>(gameObject(), {SeatHud::Corners::Oblique, itemOffsetX, itemOffsetY});
  _seats.onShowSeat = [this](int seat) {
    // Seats count from 1 and badges from 0, so seat 1 uses _scoreItem[0]. A seat without a badge
    // is skipped.
    if (seat < 1 || seat > static_cast<int>(_scoreItem.size())) return;
    CommonScoreItem* item = _scoreItem[static_cast<size_t>(seat - 1)];
    item->SetBgColor(seat);
    item->ResetItem();
  };
}

void KingdomWarsView::OnOpen(const std::any& userData) {
  engine::UIFormLogic::OnOpen(userData);
  _cityCache.clear();
  _isHaveAI = false;
  // The pointer form of any_cast gives null instead of throwing when userData holds another type,
  // so a form opened without GamingData takes the else branch and _isHaveAI stays false.
  if (const auto* data = std::any_cast<std::shared_ptr<GamingData>>(&userData); data != nullptr && *data != nullptr) {
    _isHaveAI = (*data)->gameAINum != 0;
    _seats.Open(this, **data);
  } else {
    _seats.ShowSeats();
  }
  if (KingdomWarsManager* manager = KingdomWarsManager::Instance()) manager->SetPlayerView(this);
  Subscribe(KingdomWarsManager::Context().events(), &KingdomWarsView::OnSetControllerView);
}

void KingdomWarsView::OnClose(bool isShutdown, const std::any& userData) {
  DropDrags();
  // The manager's pointer is cleared only while it still names this view, so closing this form
  // can't detach another one that registered after it.
  if (KingdomWarsManager* manager = KingdomWarsManager::Instance(); manager != nullptr && manager->view() == this)
    manager->SetPlayerView(nullptr);
  engine::UIFormLogic::OnClose(isShutdown, userData);
}

void KingdomWarsView::OnSetControllerView(const SetControllerViewEventArgs&) {
  DropDrags();
  for (CommonScoreItem* item : _scoreItem) item->ResetItem();
}

// Ends each drag without giving its order. The cities are released before the map is emptied,
// since the map holds the only pointers to them here; a later move or release with the same id
// then finds no entry and does nothing.
void KingdomWarsView::DropDrags() {
  for (auto& [id, drag] : _cityCache) {
    if (drag.selectCity != nullptr) drag.selectCity->UnselectCity();
    if (drag.beSelectCity != nullptr) drag.beSelectCity->UnBeSelectCity();
  }
  _cityCache.clear();
}

void KingdomWarsView::SetPlayerScore(int playerIndex, int score) {
  if (playerIndex < 1 || playerIndex > static_cast<int>(_scoreItem.size())) return;
  _scoreItem[static_cast<size_t>(playerIndex - 1)]->SetScore(score);
}

void KingdomWarsView::OnPointerDown(engine::PointerEventData& eventData) {
  PointerDown(eventData.pointerId, eventData.position);
}

void KingdomWarsView::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
  eventData.useDragThreshold = false;  // the line follows the finger from the first pixel
}

void KingdomWarsView::OnDrag(engine::PointerEventData& eventData) {
  PointerDrag(eventData.pointerId, eventData.position);
}

void KingdomWarsView::OnPointerUp(engine::PointerEventData& eventData) {
  PointerUp(eventData.pointerId, eventData.position);
}

void KingdomWarsView::PointerDown(int pointID, engine::Vector2 screen) {
  KingdomWarsManager* manager = KingdomWarsManager::Instance();
  KingdomWarsCityLogic* city = CityAt(screen);
  // A city with playerIndex 0 has no side to give orders for, so no drag starts from it.
  if (manager == nullptr || city == nullptr || city->playerIndex == 0) return;
  // In a match with computer players, a finger can't drag from a computer's city.
  if (_isHaveAI && manager->CheckIsAI(city->playerIndex)) return;
  city->SelectCity();
  if (_cityCache.count(pointID) == 0) _cityCache[pointID] = {pointID, city, nullptr};
  if (manager->IsGaming()) manager->OnPlayerTouchDown(city->playerIndex);
}

void KingdomWarsView::PointerDrag(int pointID, engine::Vector2 screen) {
  auto it = _cityCache.find(pointID);
  if (it == _cityCache.end()) return;
  KingdomWarsSelectData& drag = it->second;
  if (engine::Camera* camera = SceneCamera()) {
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // Only x and z of the world point are used; the line's end is kept on the plane y = 0,
    // whatever the camera's height.
    drag.selectCity->UpdateLine({world.x, 0, world.z});
  }
  bool hitAnything = false;
  KingdomWarsCityLogic* city = CityAt(screen, &hitAnything);
  // Off everything, the outline is removed but the drag goes on, so the finger can come back and
  // pick another target.
  if (!hitAnything) {
    if (drag.beSelectCity != nullptr) drag.beSelectCity->UnBeSelectCity();
    drag.beSelectCity = nullptr;
    return;
  }
  // The same city isn't outlined again on each move, and a new one must first pass CanAttackCity
  // for the city the drag began on.
  if (city == nullptr || city == drag.beSelectCity || !drag.selectCity->CanAttackCity(city)) return;
  // The old outline goes before the new one is set, so a drag has at most one outlined city to
  // undo when it ends.
  if (drag.beSelectCity != nullptr) drag.beSelectCity->UnBeSelectCity();
  city->BeSelectCity(drag.selectCity->playerIndex);
  drag.beSelectCity = city;
}

void KingdomWarsView::PointerUp(int pointID, engine::Vector2 screen) {
  auto it = _cityCache.find(pointID);
  if (it == _cityCache.end()) return;
  // This is a copy, not a reference as in PointerDrag: the erase on the next line destroys the
  // stored entry, and its cities are still needed below.
  KingdomWarsSelectData drag = it->second;
  _cityCache.erase(it);
  KingdomWarsCityLogic* city = CityAt(screen);
  // The target is looked up at the release point rather than taken from beSelectCity, so a city
  // can get the order without a move event having outlined it. Lifting over the starting city
  // gives none.
  if (city != nullptr && city != drag.selectCity) drag.selectCity->AttackCity(city);
  drag.selectCity->UnselectCity();
  if (drag.beSelectCity != nullptr) drag.beSelectCity->UnBeSelectCity();
}

}  // namespace Vorn::Main
