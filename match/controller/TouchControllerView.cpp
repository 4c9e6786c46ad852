/*
 * Shows one tap button per player and places them by layout. OnInit collects or builds the buttons
 * and numbers them, and the later calls rely on that list. Events then drive the form: a layout
 * clears the effects and decides which buttons are active, an effect event switches one button's
 * fire, and a death hides one button until a layout shows it again. Clicks do not pass through
 * here; each item reports its own to the game manager.
 */
#include "match/controller/TouchControllerView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/ControllerUI.h"
#include "match/GameCommonUtils.h"
#include "match/GamingComponent.h"
#include "match/MatchServices.h"
#include "match/controller/GamingPackageButton.h"
#include "match/controller/PauseButton.h"
#include "match/controller/TouchControllerItem.h"
#include "match/events/ControllerUIEffectEventArgs.h"
#include "match/events/GamePlayerDeathEventArgs.h"
#include "match/events/SetControllerViewEventArgs.h"
#include "match/events/SetControllerViewPauseBtnEventArgs.h"

namespace Vorn::Main {

void TouchControllerView::BuildDefaultTemplate() {
  engine::Transform* root = transform();
  // A second canvas is avoided when the form already stands under one.
  if (gameObject()->GetComponentInParent<engine::Canvas>() == nullptr) {
    gameObject()->AddComponent<engine::Canvas>();
    gameObject()->AddComponent<engine::GraphicRaycaster>();
  }
  // Stretches the form over its parent, so that button anchors refer to the full area.
  if (auto* self = engine::RectTransform::Of(gameObject())) {
    self->SetAnchors({0, 0}, {1, 1});
    self->SetSizeDelta({0, 0});
  }
  for (int k = 0; k < 4; ++k) {
    engine::RectTransform* button = engine::RectTransform::CreateObject("Touch" + std::to_string(k + 1), root);
    button->SetSizeDelta({210, 164});
    // A tile in the seat's colour with the seat's number.
    button->gameObject()->AddComponent<engine::Image>()->SetSprite("Widgets/seat" + std::to_string(k + 1));
    button->gameObject()->AddComponent<engine::Button>();
    // The name matters: the item's Awake looks for a child called "Fire". That is why this child,
    // like the Button, is made before TouchControllerItem is added.
    engine::RectTransform* fire = engine::RectTransform::CreateObject("Fire", button->transform());
    auto* fireImage = fire->gameObject()->AddComponent<engine::Image>();
    fireImage->SetSprite("Widgets/fire");
    // The picture lies over the button, and as a raycast target it would take the touch meant for
    // the button.
    fireImage->SetRaycastTarget(false);
    button->gameObject()->AddComponent<TouchControllerItem>();
  }
  engine::RectTransform* pause = engine::RectTransform::CreateObject("PauseBtn", root);
  pause->SetSizeDelta({100, 100});
  pause->gameObject()->AddComponent<engine::Image>()->SetSprite("Widgets/pause");
  // The Button comes before PauseButton, which looks for it on waking; the package button follows
  // the same order.
  pause->gameObject()->AddComponent<engine::Button>();
  pause->gameObject()->AddComponent<PauseButton>();
  engine::RectTransform* package = engine::RectTransform::CreateObject("PackageBtn", root);
  package->SetSizeDelta({100, 100});
  package->gameObject()->AddComponent<engine::Image>()->SetSprite("Widgets/package");
  package->gameObject()->AddComponent<engine::Button>();
  package->gameObject()->AddComponent<GamingPackageButton>();
}

void TouchControllerView::OnInit(const std::any& userData) {
  ControllerView::OnInit(userData);
  _btnTouchItem = gameObject()->GetComponentsInChildren<TouchControllerItem>(true);
  // Default buttons are built only when the template has none, then collected by a second lookup.
  if (_btnTouchItem.empty()) {
    BuildDefaultTemplate();
    _btnTouchItem = gameObject()->GetComponentsInChildren<TouchControllerItem>(true);
  }
  if (engine::Transform* t = transform()->Find("PauseBtn")) _pauseBtn = engine::RectTransform::Of(t->gameObject());
  if (engine::Transform* t = transform()->Find("PackageBtn")) _packageBtn = engine::RectTransform::Of(t->gameObject());
  // The order in the list gives the player number, starting at 1; the event handlers subtract 1 to
  // get back to the button.
  for (size_t k = 0; k < _btnTouchItem.size(); ++k) _btnTouchItem[k]->playerIndex = static_cast<int>(k) + 1;
}

// Other values of uiType keep the present layout.
void TouchControllerView::ApplyLayout(const GameControllerViewData& data) {
  if (data.uiType == ControllerUIType::VerticalCenter)
    SetVerticalCenterController(data.countType);
  else if (data.uiType == ControllerUIType::Round)
    SetRoundController(data.countType);
}

void TouchControllerView::ResetAll() {
  for (TouchControllerItem* item : _btnTouchItem) item->ResetItem();
}

// Both layouts end here. With shown at 2 and four buttons, indices 0 and 1 become active and 2 and
// 3 are hidden, which also brings back a button hidden by a death. A visible button past the end
// of the table keeps its old place.
void TouchControllerView::Place(int shown, const std::vector<ControllerPositionData>& places) {
  for (size_t k = 0; k < _btnTouchItem.size(); ++k) {
    const bool visible = static_cast<int>(k) < shown;
    _btnTouchItem[k]->gameObject()->SetActive(visible);
    if (visible && k < places.size()) _btnTouchItem[k]->SetPosition(places[k]);
  }
}

void TouchControllerView::SetRoundController(PlayerCountType countType) {
  const int count = static_cast<int>(countType);
  // A count outside 1 to 5 leaves the buttons untouched.
  if (count < 1 || count > 5) return;
  Place(count, ControllerUI::touchFourPlayerPositionData);
}

void TouchControllerView::SetVerticalCenterController(PlayerCountType countType) {
  // Facing seats exist for one or two players only, so other counts change nothing.
  if (countType != PlayerCountType::OnePlayer && countType != PlayerCountType::TwoPlayer) return;
  // The number shown comes from GetRealPlayerCount here, while the round layout uses the enum's
  // own value.
  Place(GameCommonUtils::GetRealPlayerCount(countType), ControllerUI::touchTwoPlayerPositionData);
}

void TouchControllerView::SetPauseButtonPosition(const ControllerPositionData& data) {
  if (_pauseBtn == nullptr) return;
  // Equal minimum and maximum anchors pin the button to one point, so it keeps its size and the
  // anchored position is an offset from there.
  _pauseBtn->SetAnchors(data.anchors, data.anchors);
  _pauseBtn->SetLocalEulerAngles(data.eulerAngles);
  _pauseBtn->SetAnchoredPosition(data.anchoredPosition);
}

void TouchControllerView::OnGamePlayerDeathEvent(const GamePlayerDeathEventArgs& death) {
  const int k = death.playerIndex - 1;
  // Player 1 is index 0; a number of 0 or one above the button count is ignored.
  if (k < 0 || k >= static_cast<int>(_btnTouchItem.size())) return;  // not a seat of this form
  _btnTouchItem[k]->gameObject()->SetActive(false);
  // The fire is switched off as well, so it does not show when a later layout makes the button
  // active again.
  _btnTouchItem[k]->PlayUIFireEffect(false);
}

void TouchControllerView::OnSetControllerViewEvent(const SetControllerViewEventArgs& layout) {
  // Runs even without layout data, so the event by itself puts out all fires.
  ResetAll();
  if (layout.viewData != nullptr) ApplyLayout(*layout.viewData);
}

void TouchControllerView::OnControllerUIEffectEvent(const ControllerUIEffectEventArgs& effect) {
  // Fire is the only effect these buttons have; other types are ignored, as is a player without a
  // button here.
  if (effect.controllerUIEffectType != ControllerUIEffectType::UIEffectFire) return;
  const int k = effect.playerIndex - 1;
  if (k < 0 || k >= static_cast<int>(_btnTouchItem.size())) return;
  _btnTouchItem[k]->PlayUIFireEffect(effect.showEffect);
}

void TouchControllerView::OnSetControllerViewPauseBtnEvent(const SetControllerViewPauseBtnEventArgs& pause) {
  SetPauseButtonPosition(pause.pauseBtnPositionData);
}

}  // namespace Vorn::Main
