#pragma once
#include "engine/core/GameObject.h"

namespace Vorn {

class VornEngineExtension {
 public:
  // Sets the object's own active state only when it differs.
  static void TrySetActive(engine::GameObject* object, bool active) {
    if (object != nullptr && object->activeSelf() != active) object->SetActive(active);
  }
};

}  // namespace Vorn
