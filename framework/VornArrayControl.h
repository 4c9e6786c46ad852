/*
 * Wraps transform pointers it does not delete, with bounds-checked reads through Item and direct
 * editing through Value.
 */
#pragma once
// A list of scene transforms set in the scene.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace Vorn {

class VornArrayControl : public engine::Component {
 public:
  VornArrayControl() = default;
  explicit VornArrayControl(const std::vector<engine::Transform*>& list) : mValue(list) {}
  std::vector<engine::Transform*>& Value() { return mValue; }
  // With three entries, indexes 0 to 2 reach the list; -1 or 3 gives nullptr.
  engine::Transform* Item(int index) const {
    return index >= 0 && size_t(index) < mValue.size() ? mValue[size_t(index)] : nullptr;
  }
  int Count() const { return static_cast<int>(mValue.size()); }

  std::vector<engine::Transform*> mValue;
};

}  // namespace Vorn
