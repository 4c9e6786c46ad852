/*
 * Lays out the stick slots and passes their input on to the match. OnInit has to come first: it
 * collects or builds the slots, numbers them and hooks their sticks, and until then the slot list
 * is empty. A layout event then picks one of two layouts, which decides what slots are active and
 * where they stand. That active state is what the methods share: a death switches a slot off,
 * OnUpdate skips it, and the next layout can switch it on again. The game manager is looked up
 * when input arrives and is not kept.
 */
#include "match/controller/JoyStickControllerView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/ControllerUI.h"
#include "match/GamingComponent.h"
#include "match/IGamingManager.h"
#include "match/MatchServices.h"
#include "match/controller/GamingPackageButton.h"
#include "match/controller/JoyStickControllerItem.h"
#include "match/controller/PauseButton.h"
#include "match/controller/TovraJoystick.h"
#include "match/events/ControllerUIEffectEventArgs.h"
#include "match/events/GamePlayerDeathEventArgs.h"
#include "match/events/SetControllerViewEventArgs.h"
#include "match/events/SetControllerViewPauseBtnEventArgs.h"

namespace Vorn::Main {

namespace {

// Gives nullptr when there is no gaming component or when it has no current manager, so callers
// test the result before use.
IGamingManager* Manager(const MatchServices& match) {
  return match.gaming() != nullptr ? match.gaming()->curGameManager : nullptr;
}

engine::RectTransform* UiChild(const std::string& name, engine::Transform* parent) {
  return engine::RectTransform::CreateObject(name, parent);
}

}  // namespace

// Anchors run from 0 at the left and bottom to 1 at the right and top, so the first seat gets y 0
// to 0.5, the bottom half, and the second gets 0.5 to 1, the top half.
const std::vector<JoyStickFillData> JoyStickControllerView::DefaultTwoFill = {{{0, 0}, {1, 0.5f}}, {{0, 0.5f}, {1, 1}}};
const std::vector<JoyStickFillData> JoyStickControllerView::DefaultFourFill = {
    {{0.5f, 0}, {1, 0.5f}}, {{0, 0.5f}, {0.5f, 1}}, {{0, 0}, {0.5f, 0.5f}}, {{0.5f, 0.5f}, {1, 1}}};

void JoyStickControllerView::BuildDefaultTemplate() {
  engine::Transform* root = transform();
  // A form already under a canvas uses that one; only a form without any gets its own canvas and
  // the raycaster that finds the graphic under a touch.
  if (gameObject()->GetComponentInParent<engine::Canvas>() == nullptr) {
    gameObject()->AddComponent<engine::Canvas>();
    gameObject()->AddComponent<engine::GraphicRaycaster>();
  }
  // Corner anchors with a zero size delta stretch the form over its parent, so the slots'
  // fractions are fractions of that whole area.
  if (auto* self = engine::RectTransform::Of(gameObject())) {
    self->SetAnchors({0, 0}, {1, 1});
    self->SetSizeDelta({0, 0});
  }
  for (int k = 0; k < 4; ++k) {
    engine::RectTransform* slot = UiChild("Stick" + std::to_string(k + 1), root);
    engine::RectTransform* stick = UiChild("Joystick", slot->transform());
    stick->SetSizeDelta({400, 400});
    // Alpha 0 keeps this image invisible, while it still gives the 400 by 400 area around the 200
    // wide ring a graphic for the raycaster to hit.
    stick->gameObject()->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    engine::RectTransform* base = UiChild("Background", stick->transform());
    base->SetSizeDelta({200, 200});
    // The seat's colour: a ring around a knob that carries the seat's number.
    base->gameObject()->AddComponent<engine::Image>()->SetSprite("Widgets/stick" + std::to_string(k + 1));
    engine::RectTransform* knob = UiChild("Handle", base->transform());
    knob->SetSizeDelta({80, 80});
    knob->gameObject()->AddComponent<engine::Image>()->SetSprite("Widgets/knob" + std::to_string(k + 1));
    auto* joystick = stick->gameObject()->AddComponent<TovraJoystick>();
    joystick->background = base;
    joystick->handle = knob;
    // The item goes on after the stick is in the slot, because its Awake takes the slot's first
    // child as the part to place.
    slot->gameObject()->AddComponent<JoyStickControllerItem>()->joystick = joystick;
  }
  engine::RectTransform* pause = UiChild("PauseBtn", root);
  pause->SetSizeDelta({100, 100});
  pause->gameObject()->AddComponent<engine::Image>()->SetSprite("Widgets/pause");
  // The Button is added before PauseButton, whose Awake hooks the Button it finds on the same
  // object; the package button below keeps the same order.
  pause->gameObject()->AddComponent<engine::Button>();
  pause->gameObject()->AddComponent<PauseButton>();
  engine::RectTransform* package = UiChild("PackageBtn", root);
  package->SetSizeDelta({100, 100});
  package->gameObject()->AddComponent<engine::Image>()->SetSprite("Widgets/package");
  package->gameObject()->AddComponent<engine::Button>();
  package->gameObject()->AddComponent<GamingPackageButton>();
}

void JoyStickControllerView::OnInit(const std::any& userData) {
  ControllerView::OnInit(userData);
  _btnJoyStickItem = gameObject()->GetComponentsInChildren<JoyStickControllerItem>(true);
  // Slots carried by the template win; the default ones are built only when there are none, and
  // the lookup is repeated to collect them.
  if (_btnJoyStickItem.empty()) {
    BuildDefaultTemplate();
    _btnJoyStickItem = gameObject()->GetComponentsInChildren<JoyStickControllerItem>(true);
  }
  if (_pauseBtn == nullptr) {
    if (engine::Transform* t = transform()->Find("PauseBtn")) _pauseBtn = engine::RectTransform::Of(t->gameObject());
  }
  // The rest position is read only when the button is first found, before a layout has moved it.
  // Reading it again later could store the facing position, and the round layout would then put
  // the button back in the wrong place.
  if (_packageBtn == nullptr) {
    if (engine::Transform* t = transform()->Find("PackageBtn"))
      _packageBtn = engine::RectTransform::Of(t->gameObject());
    if (_packageBtn != nullptr) _packageRestPosition = _packageBtn->anchoredPosition();
  }
  // Only an empty table gets the defaults, so areas set in the template are kept.
  if (twoPlayerJoyStickFillData.empty()) twoPlayerJoyStickFillData = DefaultTwoFill;
  if (fourJoyStickFillData.empty()) fourJoyStickFillData = DefaultFourFill;
  // A slot's place in the list decides its player: index 0 is player 1, index 3 is player 4. Slot
  // and stick carry the same number, because OnUpdate reports the slot's and the press callbacks
  // pass on the one the stick gives them.
  for (size_t k = 0; k < _btnJoyStickItem.size(); ++k) {
    JoyStickControllerItem* slot = _btnJoyStickItem[k];
    slot->playerIndex = static_cast<int>(k) + 1;
    if (slot->joystick == nullptr) slot->joystick = slot->gameObject()->GetComponentInChildren<TovraJoystick>(true);
    // A slot without a stick keeps its number and can still be shown or hidden, but has no
    // callbacks to hook.
    if (slot->joystick == nullptr) continue;
    slot->joystick->playerIndex = static_cast<int>(k) + 1;
    // The callbacks hold a plain pointer to this form, so the form must live as long as its sticks
    // can call them.
    slot->joystick->downCallback = [this](int p) { OnJoystickPointDown(p); };
    slot->joystick->upCallback = [this](int p) { OnJoystickPointUp(p); };
  }
}

void JoyStickControllerView::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  ControllerView::OnUpdate(elapseSeconds, realElapseSeconds);
  // The match's manager is looked up once a frame: the lookup walks the form's parents.
  IGamingManager* m = nullptr;
  // Kept apart from m because nullptr is also a valid answer: testing m alone would repeat the
  // lookup for each visible slot while no match runs. With no visible stick there is no lookup at
  // all.
  bool looked = false;
  for (JoyStickControllerItem* slot : _btnJoyStickItem) {
    if (!slot->gameObject()->activeInHierarchy() || slot->joystick == nullptr) continue;
    if (!looked) {
      m = Manager(context());
      looked = true;
    }
    if (m != nullptr) m->OnPlayerJoystickMove(slot->playerIndex, slot->joystick->Direction());
  }
}

// A uiType other than these two leaves the slots as they are.
void JoyStickControllerView::ApplyLayout(const GameControllerViewData& data) {
  if (data.uiType == ControllerUIType::VerticalCenter)
    SetVerticalCenterController(data.countType);
  else if (data.uiType == ControllerUIType::Round)
    SetRoundController(data.countType);
}

void JoyStickControllerView::ResetAll() {
  for (JoyStickControllerItem* slot : _btnJoyStickItem) slot->ResetItem();
}

// Shows the first slots up to the count and gives each its quarter of the screen. With a count of
// 3 and four slots, indices 0 to 2 are placed and index 3 is hidden. A count outside 1 to 5
// changes nothing.
void JoyStickControllerView::SetRoundController(PlayerCountType countType) {
  const int count = static_cast<int>(countType);
  if (count < 1 || count > 5) return;
  const auto& places = ControllerUI::joystickFourPlayerPositionData;
  // Undoes the shift made by the facing layout, so the form can change between the two layouts in
  // either order.
  if (_packageBtn != nullptr) _packageBtn->SetAnchoredPosition(_packageRestPosition);
  for (size_t k = 0; k < _btnJoyStickItem.size(); ++k) {
    const bool shown = static_cast<int>(k) < count;
    // This also brings back a slot that a death had hidden.
    _btnJoyStickItem[k]->gameObject()->SetActive(shown);
    if (!shown) continue;
    // The two tables are checked separately, as their lengths may differ; a slot past the end of
    // one keeps the placement it had.
    if (k < fourJoyStickFillData.size()) _btnJoyStickItem[k]->SetPosition(fourJoyStickFillData[k]);
    if (k < places.size()) _btnJoyStickItem[k]->SetChildPosition(places[k]);
  }
}

// The facing layout exists for one or two players only; another count returns before anything is
// moved or hidden.
void JoyStickControllerView::SetVerticalCenterController(PlayerCountType countType) {
  if (countType != PlayerCountType::OnePlayer && countType != PlayerCountType::TwoPlayer) return;
  const int count = static_cast<int>(countType);
  const auto& places = ControllerUI::joystickTwoPlayerPositionData;
  if (_packageBtn != nullptr) _packageBtn->SetAnchoredPosition(facingPackagePosition);
  for (size_t k = 0; k < _btnJoyStickItem.size(); ++k) {
    const bool shown = static_cast<int>(k) < count;
    _btnJoyStickItem[k]->gameObject()->SetActive(shown);
    if (!shown) continue;
    if (k < twoPlayerJoyStickFillData.size()) _btnJoyStickItem[k]->SetPosition(twoPlayerJoyStickFillData[k]);
    if (k < places.size()) _btnJoyStickItem[k]->SetChildPosition(places[k]);
  }
}

void JoyStickControllerView::SetPauseButtonPosition(const ControllerPositionData& data) {
  if (_pauseBtn == nullptr) return;
  // The pivot is set first because the button turns about it and its anchored position is measured
  // to it.
  _pauseBtn->SetPivot(data.pivot);
  _pauseBtn->SetAnchors(data.anchors, data.anchors);
  _pauseBtn->SetLocalEulerAngles(data.eulerAngles);
  _pauseBtn->SetAnchoredPosition(data.anchoredPosition);
}

void JoyStickControllerView::OnGamePlayerDeathEvent(const GamePlayerDeathEventArgs& death) {
  // Player numbers start at 1 and slots at 0: player 3 is slot 2, while player 0 gives -1 and is
  // ignored.
  const int k = death.playerIndex - 1;
  if (k < 0 || k >= static_cast<int>(_btnJoyStickItem.size())) return;  // not a seat of this form
  _btnJoyStickItem[k]->gameObject()->SetActive(false);
  _btnJoyStickItem[k]->ResetItem();
}

void JoyStickControllerView::OnSetControllerViewEvent(const SetControllerViewEventArgs& layout) {
  // The sticks are reset even when the event carries no layout, and before a new one moves them.
  ResetAll();
  if (layout.viewData != nullptr) ApplyLayout(*layout.viewData);
}

void JoyStickControllerView::OnControllerUIEffectEvent(const ControllerUIEffectEventArgs&) {}

void JoyStickControllerView::OnSetControllerViewPauseBtnEvent(const SetControllerViewPauseBtnEventArgs& pause) {
  SetPauseButtonPosition(pause.pauseBtnPositionData);
}

void JoyStickControllerView::OnJoystickPointDown(int playerIndex) {
  // With no current manager the press is dropped, not kept for later.
  if (IGamingManager* m = Manager(context())) m->OnPlayerJoystickDown(playerIndex);
}

void JoyStickControllerView::OnJoystickPointUp(int playerIndex) {
  if (IGamingManager* m = Manager(context())) m->OnPlayerJoystickUp(playerIndex);
}

}  // namespace Vorn::Main
