#pragma once
// A component lives on a GameObject, which owns it.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/BlockPool.h"
#include "engine/core/ComponentKind.h"
#include "engine/core/SceneShape.h"

namespace engine {

class Behaviour;
template <class T> struct BehaviourRuns;  // see Behaviour.h
class GameObject;
class Transform;

// The per-frame callbacks of a behaviour type (bits), so the engine runs each phase only over the
// behaviours that override its callback.
enum BehaviourPhases : uint8_t {
  kRunsFixedUpdate = 1,
  kRunsUpdate = 2,
  kRunsLateUpdate = 4,
  kRunsAllPhases = 7,
};

// The phases type T overrides. A callback that T hides, makes private or overloads counts as
// overridden, so the answer errs only towards running it.
template <class T> constexpr uint8_t PhasesOverriddenBy() {
  using Callback = void (Behaviour::*)();
  uint8_t phases = kRunsAllPhases;
  if constexpr (requires { &T::FixedUpdate; })
    if (std::is_same_v<decltype(&T::FixedUpdate), Callback>) phases &= ~kRunsFixedUpdate;
  if constexpr (requires { &T::Update; })
    if (std::is_same_v<decltype(&T::Update), Callback>) phases &= ~kRunsUpdate;
  if constexpr (requires { &T::LateUpdate; })
    if (std::is_same_v<decltype(&T::LateUpdate), Callback>) phases &= ~kRunsLateUpdate;
  return phases;
}

class Component {
 public:
  // Components of one type lie side by side in the order they were made (see BlockPool).
  ENGINE_POOLED_ALLOCATION
  Component() = default;
  // A copy (for Instantiate) starts unattached, not awoken and not destroyed; it is of the same
  // type or a base of it, so it overrides no more phases.
  Component(const Component& o) : isBehaviour_(o.isBehaviour_), phases_(o.phases_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() { SceneShape::Changed(); }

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
  friend class Behaviour;
  friend class GameObject;
  friend class Engine;
  // This component as a Behaviour, or nullptr (cheaper than a dynamic_cast); defined with Behaviour.
  Behaviour* AsBehaviour();
  GameObject* gameObject_ = nullptr;
  bool awoken_ = false;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  bool objectActive_ = true;         // the object's activeInHierarchy, kept here by the object for the frame loop
  bool isBehaviour_ = false;         // set by Behaviour's constructors
  uint8_t phases_ = kRunsAllPhases;  // of a behaviour: the frame phases it runs in
  uint32_t kinds_ = 0;
};

#define COMPONENT_CLONEABLE(Type) \
  std::unique_ptr<::engine::Component> Clone() const override { return std::make_unique<Type>(*this); }

}  // namespace engine
