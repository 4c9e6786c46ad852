#pragma once
// A side's touch pad on the HUD: a finger down aims the side's king at the finger (taken from the
// king's place on the screen), a drag turns it, lifting the finger shoots. While the HUD shows it,
// it is the side's pad for the script verbs (pressed at the king, reaching the tuning's padReach
// world units).
#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
}

namespace Vorn::Main {

class VovOridavudorItem : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IInitializePotentialDragHandler,
                          public engine::IDragHandler,
                          public engine::IPointerUpHandler {
 public:
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  // The finger's yaw from the king: 0 straight up the screen, positive to the right; side 2's
  // yaws run on past 180 instead of turning negative.
  float GetAngle(engine::Vector2 position) const;
  // The king's screen point, none without a king or a camera.
  static bool KingScreenPoint(int playerIndex, engine::Vector2& point);

  void BindPad();
  void UnbindPad();
  void ShowHint(bool show);

  int playerIndex = 1;
  engine::GameObject* hint = nullptr;

 private:
  engine::Vector2 _princessPosition{0, 0};  // the king's screen point, taken when a touch begins
  engine::Vector2 _tempoffSet{0, 0};
};

}  // namespace Vorn::Main
