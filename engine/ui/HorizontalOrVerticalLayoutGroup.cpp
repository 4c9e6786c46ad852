/*
 * Measures children in a row or column, then shares out the space along it. CalcAlongAxis stores
 * an axis's minimum, preferred and flexible totals, and SetChildrenAlongAxis compares them with
 * the real rectangle, so the calculation for an axis must come before its placement. Both take
 * child sizes from GetChildSizes under the same flags, which keeps the totals and the placed cells
 * in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool control, bool expand,
                                                    float& mn, float& pref, float& flex) const {
  // An uncontrolled child reports its sizeDelta as both minimum and preferred, so lack of room
  // never shrinks its cell.
  if (!control) {
    mn = child->sizeDelta()[axis];
    pref = mn;
    flex = 0;
  } else {
    mn = LayoutUtility::GetMinSize(child, axis);
    pref = LayoutUtility::GetPreferredSize(child, axis);
    flex = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (expand) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = pad, totalPref = pad, totalFlex = 0;
  // True when the axis runs across the line of children: axis 1 for a row, axis 0 for a column.
  bool across = isVertical ^ (axis == 1);
  auto children = RectChildren();
  for (RectTransform* c : children) {
    float mn, pref, flex;
    GetChildSizes(c, axis, control, expand, mn, pref, flex);
    if (across) {
      totalMin = std::max(mn + pad, totalMin);
      totalPref = std::max(pref + pad, totalPref);
      totalFlex = std::max(flex, totalFlex);
    } else {
      totalMin += mn + spacing;
      totalPref += pref + spacing;
      totalFlex += flex;
    }
  }
  // The loop added a gap after each child, so the last is removed; with no children only the
  // padding remains.
  if (!across && !children.empty()) {
    totalMin -= spacing;
    totalPref -= spacing;
  }
  // Keeps preferred from falling below minimum, which the interpolation in SetChildrenAlongAxis
  // relies on.
  totalPref = std::max(totalMin, totalPref);
  SetLayoutInputForAxis(totalMin, totalPref, totalFlex, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  RectTransform* self = Self();
  if (!self) return;
  float size = axis == 0 ? self->rect().width : self->rect().height;
  float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float align = GetAlignmentOnAxis(axis);
  bool across = isVertical ^ (axis == 1);
  auto children = RectChildren();
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  if (across) {
    float inner = size - pad;
    for (RectTransform* c : children) {
      float mn, pref, flex;
      GetChildSizes(c, axis, control, expand, mn, pref, flex);
      // With 200 inside the padding, a child of minimum 50 and preferred 120 gets 120, or the full
      // 200 if it is flexible.
      float required = std::clamp(inner, mn, flex > 0 ? size : pref);
      if (required < mn) required = mn;
      float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(c, axis, start, required);
      } else {
        float offsetInCell = (required - c->sizeDelta()[axis]) * align;
        SetChildAlongAxis(c, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexMul = 0;
  float surplus = size - totalPreferred_[axis];
  // Room beyond the preferred total either moves the whole block by the alignment, when nothing is
  // flexible, or is split by flexibility: 90 spare over a total of 3 gives 30 per unit. The
  // padding is subtracted here because GetStartOffset adds it back.
  if (surplus > 0) {
    if (totalFlexible_[axis] == 0)
      pos = GetStartOffset(axis, totalPreferred_[axis] - pad);
    else if (totalFlexible_[axis] > 0)
      flexMul = surplus / totalFlexible_[axis];
  }
  float lerp = 0;
  // Below the preferred total each child stops the same fraction of the way up from its minimum:
  // totals of 100 and 300 in a size of 200 give 0.5. Equal totals are skipped to avoid dividing by
  // zero.
  if (totalMin_[axis] != totalPreferred_[axis])
    lerp = Mathf::Clamp01((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));
  for (RectTransform* c : children) {
    float mn, pref, flex;
    GetChildSizes(c, axis, control, expand, mn, pref, flex);
    float childSize = mn + (pref - mn) * lerp + flex * flexMul;
    if (control) {
      SetChildAlongAxis(c, axis, pos, childSize);
    } else {
      float offsetInCell = (childSize - c->sizeDelta()[axis]) * align;
      SetChildAlongAxis(c, axis, pos + offsetInCell);
    }
    // Advances by the cell, not the child's own size, so uncontrolled children are spread out too.
    pos += childSize + spacing;
  }
}

}  // namespace engine
