/*
 * Turns calls made by seat number into changes on that seat's HP bar, where seat n uses entry n -
 * 1 of the child list gathered in OnInit. OnOpen hands the view to the manager and starts with
 * full, hidden bars; OnClose takes it back. In between, SetItemPos carries a car's world point to
 * the screen and from there into the form's rectangle.
 */
#include "games/floor/BumperCars/BumperCarsView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "games/floor/BumperCars/BumperCarsHpItem.h"
#include "games/floor/BumperCars/BumperCarsManager.h"

namespace Vorn::Main {

void BumperCarsView::OnInit(const std::any& userData) {
  UiForm::OnInit(userData);
  _hpItems = gameObject()->GetComponentsInChildren<BumperCarsHpItem>(true);
  if (engine::GameObject* camera = engine::GameObject::Find("UICamera"))
    _uiCamera = camera->GetComponent<engine::Camera>();
  // The bars' own parent: the form's rectangle, stretched over the screen.
  _parentTf = engine::RectTransform::Of(gameObject());
}

void BumperCarsView::OnOpen(const std::any& userData) {
  UiForm::OnOpen(userData);
  for (size_t k = 0; k < _hpItems.size(); ++k) _hpItems[k]->SetColor(static_cast<int>(k) + 1);
  if (BumperCarsManager* manager = BumperCarsManager::Instance()) manager->SetView(this);
  ResetItem();
}

void BumperCarsView::OnClose(bool isShutdown, const std::any& userData) {
  // Another view may have registered in the meantime; clearing the pointer only when it is still
  // this view leaves that one in place.
  if (BumperCarsManager* manager = BumperCarsManager::Instance(); manager != nullptr && manager->view() == this) {
    manager->SetView(nullptr);
  }
  UiForm::OnClose(isShutdown, userData);
}

BumperCarsHpItem* BumperCarsView::Item(int playerIndex) const {
  // Seats count from 1; 0, negatives and numbers past the last bar give null, which the callers
  // here take as nothing to do.
  if (playerIndex < 1 || playerIndex > static_cast<int>(_hpItems.size())) return nullptr;
  return _hpItems[static_cast<size_t>(playerIndex - 1)];
}

void BumperCarsView::ShowItem(int playerIndex) {
  if (BumperCarsHpItem* item = Item(playerIndex)) item->Show(true);
}

void BumperCarsView::SetItemHp(int playerIndex, float hp) {
  if (BumperCarsHpItem* item = Item(playerIndex)) item->SetHp(hp);
}

void BumperCarsView::SetItemPos(int playerIndex, engine::Vector3 pos) {
  BumperCarsHpItem* item = Item(playerIndex);
  const engine::Camera* camera = engine::Camera::main();
  if (item == nullptr || camera == nullptr || _parentTf == nullptr) return;
  engine::Vector3 screen = camera->WorldToScreenPoint(pos);
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(_parentTf, {screen.x, screen.y}, _uiCamera,
                                                                        local)) {
    return;
  }
  // Screen y grows upwards here, so a negative shift lowers the bar: with local.y at 100 it goes
  // to 40 for an odd seat and 160 for an even one.
  float shift = playerIndex % 2 == 1 ? -barOffset : barOffset;
  item->rectTransform()->SetLocalPosition({local.x, local.y + shift, 0});
}

void BumperCarsView::ResetItem() {
  for (BumperCarsHpItem* item : _hpItems) {
    item->SetHp(1);
    item->Show(false);
  }
}

}  // namespace Vorn::Main
