#pragma once
// One stick slot of the joystick form: the slot covers its player's touch area, and its first
// child holds the stick, placed inside the slot from the controller layout tables.
#include "engine/core/Behaviour.h"
#include "match/ControllerPositionData.h"
#include "match/controller/JoyStickFillData.h"

namespace engine {
class RectTransform;
}

namespace Vorn::Main {

class TovraJoystick;

class JoyStickControllerItem : public engine::Behaviour {
 public:
  int playerIndex = 0;
  TovraJoystick* joystick = nullptr;

  void Awake() override;
  engine::RectTransform* _selfRectTransform() const { return self_; }
  void Set_selfRectTransform(engine::RectTransform* r) { self_ = r; }
  engine::RectTransform* _childRectTransform() const { return child_; }

  void SetPosition(const JoyStickFillData& fillData);
  void SetChildPosition(const ControllerPositionData& positionData);
  void ResetItem();

 private:
  engine::RectTransform* self_ = nullptr;
  engine::RectTransform* child_ = nullptr;
};

}  // namespace Vorn::Main
