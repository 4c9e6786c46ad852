/*
 * Drives a player's on-screen control from script lines or direct calls by feeding it pointer
 * events. Each verb looks for a shown control in the open controller forms and turns to the
 * player's SeatPads pad when neither form has one. StickOf and ButtonOf do that lookup afresh on
 * each call, so nothing is kept between verbs. The bool result says whether the input was
 * delivered, and Register passes it on to the script runner.
 */
#include "match/controller/ControllerScriptVerbs.h"

#include <charconv>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTap.h"
#include "match/MatchServices.h"
#include "match/MenuFormId.h"
#include "match/controller/JoyStickControllerItem.h"
#include "match/controller/JoyStickControllerView.h"
#include "match/controller/SeatPads.h"
#include "match/controller/TouchControllerItem.h"
#include "match/controller/TouchControllerView.h"
#include "match/controller/TovraJoystick.h"

namespace Vorn::Main {

namespace {

// Players count from 1, so player 1 is slot 0. The result is null when the form is not open, the
// number is outside its slots or the slot is hidden, and callers then try another control.
TovraJoystick* StickOf(int player) {
  auto* view =
      dynamic_cast<JoyStickControllerView*>(MatchServices::OfScene().GetUIForm(MenuFormId::JoyStickControllerView));
  if (view == nullptr || player < 1 || player > static_cast<int>(view->_btnJoyStickItem.size())) return nullptr;
  JoyStickControllerItem* slot = view->_btnJoyStickItem[player - 1];
  if (!slot->gameObject()->activeInHierarchy()) return nullptr;
  return slot->joystick;
}

TouchControllerItem* ButtonOf(int player) {
  auto* view = dynamic_cast<TouchControllerView*>(MatchServices::OfScene().GetUIForm(MenuFormId::TouchControllerView));
  if (view == nullptr || player < 1 || player > static_cast<int>(view->_btnTouchItem.size())) return nullptr;
  TouchControllerItem* item = view->_btnTouchItem[player - 1];
  return item->gameObject()->activeInHierarchy() ? item : nullptr;
}

// Screen centre of the stick's touch area, where a script touch begins.
engine::Vector2 TouchPoint(TovraJoystick* stick) {
  engine::Vector3 c[4];
  engine::RectTransform::Of(stick->gameObject())->GetWorldCorners(c);
  // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre: x values of 100 and
  // 300 give 200.
  return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// The whole string must be consumed: "12" parses, while "2x", an empty string or a number too
// large for int fails.
bool ParseInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool ParseFloat(const std::string& s, float& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

bool ControllerScriptVerbs::Touch(int player) {
  if (TouchControllerItem* button = ButtonOf(player)) {
    // A real tap on the player's button, refused (and logged) when something else is on top.
    engine::ScreenTap::Probe probe = engine::ScreenTap::Tap(button->gameObject());
    if (!probe.ok) engine::Log::Error("touch " + std::to_string(player) + ": " + probe.error);
    return probe.ok;
  }
  if (TovraJoystick* stick = StickOf(player)) {
    engine::PointerEventData e;
    e.position = e.pressPosition = TouchPoint(stick);
    stick->OnPointerDown(e);
    return true;
  }
  return SeatPads::Touch(player);
}

bool ControllerScriptVerbs::Stick(int player, float x, float y) {
  TovraJoystick* stick = StickOf(player);
  // A shown tap button takes no stick input, so the call fails there instead of reaching for the
  // pad.
  if (stick == nullptr) return ButtonOf(player) == nullptr && SeatPads::Stick(player, {x, y});
  if (stick->background == nullptr) return false;
  const engine::Vector2 start = TouchPoint(stick);
  engine::PointerEventData e;
  e.position = e.pressPosition = start;
  // The press comes before the drag and at the same start point, so the drag is measured from the
  // centre of the touch area.
  stick->OnPointerDown(e);
  const engine::Vector2 radius = stick->background->sizeDelta() / 2.0f;
  const float scale = stick->canvas != nullptr ? stick->canvas->scaleFactor() : 1.0f;
  // Half the background's size is the reach, and the canvas scale turns it into pixels: with width
  // 200, scale 1.5 and x 0.5 the pointer moves 0.5 * 100 * 1.5 = 75 pixels.
  e.position = start + engine::Vector2(x * radius.x * scale, y * radius.y * scale);
  stick->OnDrag(e);
  return true;
}

bool ControllerScriptVerbs::Release(int player) {
  if (TovraJoystick* stick = StickOf(player)) {
    engine::PointerEventData e;
    stick->OnPointerUp(&e);
    return true;
  }
  if (ButtonOf(player) != nullptr) return true;  // a tap button has nothing to let go
  return SeatPads::Release(player);
}

void ControllerScriptVerbs::Register() {
  // The checks run left to right, so a wrong argument count or an unreadable number fails the line
  // before any control is touched.
  engine::ScriptRunner::RegisterVerb("touch", [](const std::vector<std::string>& args) {
    int p = 0;
    return args.size() == 1 && ParseInt(args[0], p) && Touch(p);
  });
  engine::ScriptRunner::RegisterVerb("stick", [](const std::vector<std::string>& args) {
    int p = 0;
    float x = 0, y = 0;
    return args.size() == 3 && ParseInt(args[0], p) && ParseFloat(args[1], x) && ParseFloat(args[2], y) &&
           Stick(p, x, y);
  });
  engine::ScriptRunner::RegisterVerb("release", [](const std::vector<std::string>& args) {
    int p = 0;
    return args.size() == 1 && ParseInt(args[0], p) && Release(p);
  });
}

}  // namespace Vorn::Main
