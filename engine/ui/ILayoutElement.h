#pragma once
// Sizes a component offers to layout groups and size fitters; -1 means "no opinion". The
// components that offer them are graphics, layout elements and layout groups (kLayoutSourceKinds):
// the layout asks only those.
#include "engine/core/ComponentKind.h"

namespace engine {

constexpr uint32_t kLayoutSourceKinds = kKindGraphic | kKindLayoutElement | kKindLayoutGroup;

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
