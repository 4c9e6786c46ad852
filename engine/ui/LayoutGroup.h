#pragma once
// Base of the layout groups: places the active children of its object (those not ignoring
// layout) inside its rectangle less the padding, aligned by childAlignment, and offers the sizes
// the children need to its own parent's layout.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public ILayoutElement {
 public:
  COMPONENT_KIND(LayoutGroup, Behaviour, kKindLayoutGroup)
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The layout pass: sizes bottom-up, then placement top-down, horizontal before vertical.
  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;

  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }

 protected:
  std::vector<RectTransform*> RectChildren() const;
  RectTransform* Self() const;
  void SetLayoutInputForAxis(float mn, float pref, float flex, int axis);
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // Anchors the child to the parent's left (axis 0) or top (axis 1) edge at `pos`, with `size`
  // (its current size when size < 0).
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1);

  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
