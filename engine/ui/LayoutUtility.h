#pragma once
// The minimum, preferred and flexible size of a UI object along an axis, from the layout
// elements on it: per property the highest priority that gives a value wins (ties: the largest).
namespace engine {

class RectTransform;

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);  // at least the minimum
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  // Whether a LayoutElement takes the object out of layouts.
  static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace engine
