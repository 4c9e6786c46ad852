/*
 * Asks LayoutUtility for the content's minimum or preferred size on one axis and resizes the
 * object's own rectangle to it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  // An unconstrained axis keeps whatever size it already has.
  if (mode == FitMode::Unconstrained) return;
  RectTransform* rt = RectTransform::Of(gameObject());
  if (!rt) return;
  float size =
      mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
