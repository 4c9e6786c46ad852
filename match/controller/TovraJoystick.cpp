/*
 * Turns a touch into a stick direction. A press notes where the finger landed, runs one drag step
 * and moves the base there; each drag step recomputes input from the finger's offset and places
 * the knob and stem from it. Horizontal and Vertical apply snapping on reading and leave input as
 * it is. The press and drag handlers call Start themselves, so the resting place is recorded
 * before the base moves.
 */
#include "match/controller/TovraJoystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Vorn::Main {

void TovraJoystick::SetHandleRange(float v) { handleRange = std::fabs(v); }
void TovraJoystick::SetDeadZone(float v) { deadZone = std::fabs(v); }

void TovraJoystick::Start() {
  if (started_) return;
  started_ = true;
  handleRange = std::fabs(handleRange);
  deadZone = std::fabs(deadZone);
  baseRect = engine::RectTransform::Of(gameObject());
  canvas = gameObject()->GetComponentInParent<engine::Canvas>();
  if (canvas == nullptr) engine::Log::Error("The Joystick is not placed inside a canvas");
  const engine::Vector2 centre(0.5f, 0.5f);
  if (background != nullptr) background->SetPivot(centre);
  if (handle != nullptr) {
    handle->SetAnchors(centre, centre);
    handle->SetPivot(centre);
    handle->SetAnchoredPosition({0, 0});
  }
  // The started_ guard keeps a later Start from recording a moved base as the resting place.
  if (background != nullptr) _cacheDefaultPosition = background->anchoredPosition();
}

void TovraJoystick::OnPointerDown(engine::PointerEventData& eventData) {
  Start();
  _downPosition = eventData.position;
  // The offset is zero here, so this centres the knob; it also refreshes cam, which the conversion
  // below reads.
  OnDrag(eventData);
  if (background != nullptr) background->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
  if (downCallback) downCallback(playerIndex);
}

void TovraJoystick::OnDrag(engine::PointerEventData& eventData) {
  Start();
  if (background == nullptr || canvas == nullptr) return;
  cam = nullptr;
  if (canvas->renderMode() == engine::RenderMode::ScreenSpaceCamera) cam = canvas->worldCamera();
  engine::Vector2 radius = background->sizeDelta() / 2.0f;
  const float scale = canvas->scaleFactor();
  engine::Vector2 delta = eventData.position - _downPosition;
  // With a base 200 wide and a canvas scale of 2, a 100 pixel move gives 100 / (100 * 2) = 0.5. An
  // axis without size gives 0 instead of a division by zero.
  input =
      engine::Vector2(radius.x > 0 ? delta.x / (radius.x * scale) : 0, radius.y > 0 ? delta.y / (radius.y * scale) : 0);
  // Drops the unused axis before the length is taken, so sideways movement cannot pass the dead
  // zone or shorten the result.
  FormatInput();
  const float magnitude = engine::Mathf::Magnitude(input);
  const engine::Vector2 normalised = magnitude > 0.00001f ? input / magnitude : engine::Vector2(0, 0);
  HandleInput(magnitude, normalised, radius, cam);
  PlaceKnob(input * radius * handleRange);
}

void TovraJoystick::PlaceKnob(const engine::Vector2& position) {
  if (handle != nullptr) handle->SetAnchoredPosition(position);
  if (shaft == nullptr) return;
  const float length = engine::Mathf::Magnitude(position);
  shaft->SetSizeDelta({shaft->sizeDelta().x, length});
  // Turned from straight up towards the knob.
  const float degrees = length > 0.001f ? std::atan2(-position.x, position.y) * 57.2957795f : 0.0f;
  // A knob at (10, 0) gives -90 degrees, a clockwise quarter turn from up to right.
  shaft->SetLocalEulerAngles({0, 0, degrees});
}

void TovraJoystick::HandleInput(float magnitude, const engine::Vector2& normalised, const engine::Vector2& /*radius*/,
                                const engine::Camera* /*cam*/) {
  // A length equal to the dead zone counts as rest. Lengths from there to 1 pass unscaled: with a
  // dead zone of 0.2 the input jumps from 0 to just over 0.2.
  if (magnitude > deadZone) {
    if (magnitude > 1) input = normalised;
  } else {
    input = {0, 0};
  }
}

void TovraJoystick::FormatInput() {
  if (axisOptions == AxisOptions::Horizontal)
    input.y = 0;
  else if (axisOptions == AxisOptions::Vertical)
    input.x = 0;
}

// Snaps by the angle from straight up: (0.1, 0.9) lies at about 6 degrees, so x gives 0 and y
// gives 1, while (0.5, 0.5) at 45 degrees gives 1 for both.
float TovraJoystick::SnapFloat(float value, AxisOptions snapAxis) const {
  if (value == 0) return value;
  const float sign = value > 0 ? 1.0f : -1.0f;
  if (axisOptions != AxisOptions::Both) return sign;
  float angle = 0;
  const float lengths = engine::Mathf::Magnitude(input);  // the up direction has length 1
  if (lengths >= 1e-15f) angle = engine::Mathf::Angle(input, engine::Vector2(0, 1));
  if (snapAxis == AxisOptions::Horizontal) return (angle < 22.5f || angle > 157.5f) ? 0.0f : sign;
  if (snapAxis == AxisOptions::Vertical) return (angle > 67.5f && angle < 112.5f) ? 0.0f : sign;
  return value;
}

float TovraJoystick::Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
float TovraJoystick::Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }

void TovraJoystick::OnPointerUp(engine::PointerEventData* eventData) {
  input = {0, 0};
  PlaceKnob({0, 0});
  // Runs on a reset too, when input is already zero.
  if (upCallback) upCallback(playerIndex);
  if (eventData != nullptr && background != nullptr) background->SetAnchoredPosition(_cacheDefaultPosition);
}

engine::Vector2 TovraJoystick::ScreenPointToAnchoredPosition(const engine::Vector2& screenPosition) const {
  if (baseRect == nullptr || background == nullptr) return {0, 0};
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(baseRect, screenPosition, cam, local)) {
    return {0, 0};
  }
  const engine::Vector2 size(baseRect->rect().width, baseRect->rect().height);
  // Shifts the origin from baseRect's pivot to the background's anchor: with both sizes 400 wide,
  // pivot 0.5 and anchor 0, a local x of 0 becomes 0 - 0 + 200 = 200.
  return local - background->anchorMax() * size + baseRect->pivot() * baseRect->sizeDelta();
}

}  // namespace Vorn::Main
