#pragma once
// A floating on-screen stick. Its base jumps under the finger where the touch begins, the knob
// follows the finger up to the base's radius (times handleRange), and the base goes back to its
// resting place on release. The input is measured from where the touch began, scaled by the
// base's radius, limited to length 1, with a dead zone, an optional single axis and optional
// snapping of each component to -1, 0 or 1.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

namespace Vorn::Main {

enum class AxisOptions : int { Both = 0, Horizontal = 1, Vertical = 2 };

class TovraJoystick : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
 public:
  int playerIndex = 0;
  std::function<void(int)> downCallback;
  std::function<void(int)> upCallback;
  float handleRange = 1;
  float deadZone = 0;
  AxisOptions axisOptions = AxisOptions::Both;
  bool snapX = false;
  bool snapY = false;
  engine::RectTransform* background = nullptr;
  engine::RectTransform* handle = nullptr;
  // Optional: the stem from the base's centre to the knob (a child of the base with its pivot at
  // the bottom centre), stretched and turned to follow the knob, so the control reads as a stick.
  engine::RectTransform* shaft = nullptr;
  engine::RectTransform* baseRect = nullptr;
  engine::Canvas* canvas = nullptr;
  const engine::Camera* cam = nullptr;
  engine::Vector2 input{0, 0};
  engine::Vector2 _downPosition{0, 0};
  engine::Vector2 _cacheDefaultPosition{0, 0};

  float HandleRange() const { return handleRange; }
  void SetHandleRange(float v);
  float DeadZone() const { return deadZone; }
  void SetDeadZone(float v);
  AxisOptions GetAxisOptions() const { return axisOptions; }
  void SetAxisOptions(AxisOptions v) { axisOptions = v; }
  bool SnapX() const { return snapX; }
  void SetSnapX(bool v) { snapX = v; }
  bool SnapY() const { return snapY; }
  void SetSnapY(bool v) { snapY = v; }
  float Horizontal() const;
  float Vertical() const;
  engine::Vector2 Direction() const { return {Horizontal(), Vertical()}; }

  // Runs once before the first frame; safe to call again (tests, late set-up).
  void Start() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  // A release with an event moves the base back to its resting place; without one (a reset) the
  // base stays where it is.
  virtual void OnPointerUp(engine::PointerEventData* eventData);
  void OnPointerUp(engine::PointerEventData& eventData) override { OnPointerUp(&eventData); }
  virtual void HandleInput(float magnitude, const engine::Vector2& normalised, const engine::Vector2& radius,
                           const engine::Camera* cam);
  void FormatInput();
  float SnapFloat(float value, AxisOptions snapAxis) const;
  engine::Vector2 ScreenPointToAnchoredPosition(const engine::Vector2& screenPosition) const;
  void ResetItem() { OnPointerUp(nullptr); }

 private:
  void PlaceKnob(const engine::Vector2& position);
  bool started_ = false;
};

}  // namespace Vorn::Main
