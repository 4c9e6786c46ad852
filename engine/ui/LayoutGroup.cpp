/*
 * Gives the layout groups their shared steps: collecting the children that take part, storing
 * totals per axis, and turning alignment and padding into positions. Axis 0 is horizontal and axis
 * 1 vertical throughout, with vertical positions measured down from the top.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::Self() const { return RectTransform::Of(gameObject()); }

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* t : transform()->children()) {
    auto* rt = RectTransform::Of(t);
    if (!rt || !rt->gameObject()->activeSelf() || LayoutUtility::IgnoresLayout(rt)) continue;
    out.push_back(rt);
  }
  return out;
}

void LayoutGroup::SetLayoutInputForAxis(float mn, float pref, float flex, int axis) {
  totalMin_[axis] = mn;
  totalPreferred_[axis] = pref;
  totalFlexible_[axis] = flex;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  // Reads the anchor as three columns per row: value 5 gives 1 on axis 0 and 0.5 on axis 1.
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  RectTransform* self = Self();
  float available = self ? (axis == 0 ? self->rect().width : self->rect().height) : 0;
  // With 300 available, 200 required and alignment 0.5, the start moves by 50. A negative surplus
  // moves it back, so centred content overflows equally at both ends.
  float surplus = available - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  if (!child) return;
  if (size < 0) size = child->sizeDelta()[axis];
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace engine
