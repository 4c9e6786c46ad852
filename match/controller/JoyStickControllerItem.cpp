#include "match/controller/JoyStickControllerItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "match/controller/TovraJoystick.h"

namespace Vorn::Main {

void JoyStickControllerItem::Awake() {
  self_ = engine::RectTransform::Of(gameObject());
  if (transform()->childCount() > 0) child_ = engine::RectTransform::Of(transform()->GetChild(0)->gameObject());
}

void JoyStickControllerItem::SetPosition(const JoyStickFillData& fillData) {
  if (self_ == nullptr) return;
  self_->SetAnchors(fillData.anchorsMin, fillData.anchorsMax);
  self_->SetSizeDelta({0, 0});
  self_->SetAnchoredPosition({0, 0});
}

void JoyStickControllerItem::SetChildPosition(const ControllerPositionData& positionData) {
  if (child_ == nullptr) return;
  child_->SetAnchors(positionData.anchors, positionData.anchors);
  child_->SetAnchoredPosition(positionData.anchoredPosition);
  child_->SetLocalEulerAngles(positionData.eulerAngles);
  // The stick itself stays square to the screen; what it says faces the player at its edge, so
  // a stick at the top edge turns its knob's number round for the player sitting there.
  if (joystick != nullptr && joystick->handle != nullptr) {
    const float facing = positionData.anchors.y >= 1 ? 180.0f : 0.0f;
    for (engine::Transform* label : joystick->handle->children()) label->SetLocalEulerAngles({0, 0, facing});
  }
}

void JoyStickControllerItem::ResetItem() {
  if (joystick != nullptr) joystick->ResetItem();
}

}  // namespace Vorn::Main
