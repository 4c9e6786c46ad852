#pragma once
// Children in a row or a column with spacing. Along the row, controlled sizes go from the
// children's minimum towards their preferred size as room allows, and further room is shared by
// flexible size (forced expansion gives every child a flexibility of at least 1); uncontrolled
// children keep their size and are spaced out in cells instead. Across, each child takes the
// room (expanding) or its preferred size, aligned by childAlignment.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool reverseArrangement = false;

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform* child, int axis, bool control, bool expand, float& mn, float& pref,
                     float& flex) const;
};

}  // namespace engine
