#pragma once
// The components of one type on an object, looked up once and kept while the object's set of
// components stays the same (GameObject::componentsVersion), for code that asks every step.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

template <class T> class CachedComponents {
 public:
  const std::vector<T*>& Of(const GameObject* object) {
    if (object != object_ || object->componentsVersion() != version_) {
      object_ = object;
      version_ = object->componentsVersion();
      list_ = object->GetComponents<T>();
    }
    return list_;
  }

 private:
  const GameObject* object_ = nullptr;
  uint64_t version_ = 0;
  std::vector<T*> list_;
};

}  // namespace engine
