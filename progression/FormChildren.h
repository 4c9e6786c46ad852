#pragma once
// Finds a component on a child of a form by its path ("Panel/Text"); nullptr when the template
// lacks the child or the component. Form code checks every reference it takes this way.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Vorn::Main {

class FormChildren {
 public:
  template <class T> static T* Find(engine::Transform* root, const std::string& path) {
    if (!root) return nullptr;
    engine::Transform* t = path.empty() ? root : root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
  }
  static engine::GameObject* Object(engine::Transform* root, const std::string& path) {
    if (!root) return nullptr;
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  static void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
  }
};

}  // namespace Vorn::Main
