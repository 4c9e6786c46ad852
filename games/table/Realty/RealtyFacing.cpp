#include "games/table/Realty/RealtyFacing.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::Main {

bool RealtyFacing::IsAcross(const engine::Transform* child) {
  return (child->localRotation() * engine::Vector3(0, 1, 0)).y < 0;
}

void RealtyFacing::Face(engine::Transform* root, bool acrossTable) {
  if (root == nullptr) return;
  for (int i = 0; i < root->childCount(); ++i) {
    auto* child = dynamic_cast<engine::RectTransform*>(root->GetChild(i));
    if (child == nullptr || IsAcross(child) == acrossTable) continue;
    // The point reflection through the parent's centre: anchors and offset mirrored and a half
    // turn about the pivot, so the child lands where a turn of the whole dialog would put it.
    engine::Vector2 low = child->anchorMin(), high = child->anchorMax();
    engine::Vector2 size = child->sizeDelta(), offset = child->anchoredPosition();
    child->SetAnchors(engine::Vector2(1) - high, engine::Vector2(1) - low);
    child->SetSizeDelta(size);
    child->SetAnchoredPosition(-offset);
    child->SetLocalEulerAngles({0, 0, acrossTable ? 180.0f : 0.0f});
  }
}

}  // namespace Vorn::Main
