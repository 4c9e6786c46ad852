#pragma once
// Tells whether a component's object still exists: queued work keeps a weak reference to the
// token, which dies with the object.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Vorn {

class VornLifeToken : public engine::Component {
 public:
  // The token of the object, added on first use.
  static std::weak_ptr<int> Of(engine::GameObject* object) {
    if (object == nullptr) return {};
    auto* t = object->GetComponent<VornLifeToken>();
    if (t == nullptr) t = object->AddComponent<VornLifeToken>();
    return t->token_;
  }

 private:
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace Vorn
