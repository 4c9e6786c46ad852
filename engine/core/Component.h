#pragma once
// A component lives on a GameObject, which owns it.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/ComponentKind.h"
#include "engine/core/HierarchyVersion.h"

namespace engine {

class GameObject;
class Transform;

class Component {
 public:
  Component() = default;
  // A copy (for Instantiate) starts unattached, not awoken and not destroyed.
  Component(const Component&) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() { HierarchyVersion::Bump(); }

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInParent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

  // Copy for Instantiate. A component type that cannot be copied returns nullptr and is left out
  // of the copy; use COMPONENT_CLONEABLE(Type) in the class body to make a type copyable.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

  // Life cycle. Awake runs once when the component first is in an active hierarchy; OnDestroy once
  // when it or its object is destroyed.
  virtual void Awake() {}
  virtual void OnDestroy() {}
  // Called when the object's active-in-hierarchy state changes (also for non-behaviours).
  virtual void OnHierarchyActiveChanged(bool /*active*/) {}

  bool IsDestroyed() const { return destroyed_; }

  // The kinds (ComponentKind bits) of this component's class; see COMPONENT_KIND.
  virtual uint32_t ComponentKinds() const { return 0; }
  // The same, kept when the component was attached to its object.
  uint32_t kinds() const { return kinds_; }

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  bool awoken_ = false;
  bool destroyed_ = false;
  uint32_t kinds_ = 0;
};

#define COMPONENT_CLONEABLE(Type) \
  std::unique_ptr<::engine::Component> Clone() const override { return std::make_unique<Type>(*this); }

}  // namespace engine
