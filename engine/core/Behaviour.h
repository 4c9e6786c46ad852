#pragma once
// A component with an enabled flag and per-frame callbacks, named delayed calls and routines.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

// How the engine steps the behaviours of one type: for each phase list (FixedUpdate, Update,
// LateUpdate), a function that runs the entries from index `i` on for as long as they are of that
// type, calling the type's own callback without a virtual call, and returns the index after them.
struct BehaviourKind {
  using RunFn = size_t (*)(std::vector<Behaviour*>& list, size_t i, size_t n);
  RunFn run[3];
};
template <class T> struct BehaviourRuns;

class Behaviour : public Component {
 public:
  Behaviour() { isBehaviour_ = true; }
  Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) { isBehaviour_ = true; }
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}  // the physics step

  // Named delayed and repeating calls on scaled game time. They run only while the behaviour is
  // alive (a disabled behaviour's calls still run, as a delayed call does not depend on enabled);
  // destroying the behaviour cancels them.
  void Invoke(const std::string& name, float delaySeconds, std::function<void()> fn);
  // First call after `delaySeconds` (0: on the next delayed-call pass of this frame), then every
  // `repeatSeconds`.
  void InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;

  // Routines: run until their first wait now, then resume as their waits are met. They stop when
  // the behaviour is destroyed or its object deactivated.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

 private:
  friend class Engine;
  friend class GameObject;
  template <class> friend struct BehaviourRuns;
  // isActiveAndEnabled and started, as the frame loop reads it (without reading the object).
  bool StepsThisFrame() const {
    const Component* c = this;
    return started_ && enabled_ && !c->IsDestroyed() && ObjectActive(c);
  }
  static bool ObjectActive(const Component* c) { return c->objectActive_; }
  // Of a behaviour made by AddComponent as its own type, when that type's callbacks can be called
  // by name; nullptr otherwise (a copy, or a type that hides them), which the engine steps through
  // the virtual callbacks.
  const BehaviourKind* kind_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not since
  bool registered_ = false;     // in the engine's lists
  // Places in the engine's lists of FixedUpdate, Update and LateUpdate, and of Start (-1: none).
  int32_t phaseSlots_[3] = {-1, -1, -1};
  int32_t startSlot_ = -1;
};

template <class T> struct BehaviourRuns {
  template <int List> static size_t Run(std::vector<Behaviour*>& list, size_t i, size_t n) {
    const BehaviourKind* kind = Kind();
    constexpr size_t kAhead = 16;
    for (; i < n; ++i) {
      // Read again every time: a callback may add behaviours (the list grows) or remove some.
      Behaviour* b = list[i];
      if (!b) continue;
      if (b->kind_ != kind) break;
      if (i + kAhead < n) Prefetch(list[i + kAhead], 2);
      if (!b->StepsThisFrame()) continue;
      T* t = static_cast<T*>(b);
      if constexpr (List == 0)
        t->T::FixedUpdate();
      else if constexpr (List == 1)
        t->T::Update();
      else
        t->T::LateUpdate();
    }
    return i;
  }
  // Tells the engine that `t` is of type T itself (not of a type derived from it).
  static void Mark(T* t) { static_cast<Behaviour*>(t)->kind_ = Kind(); }
  static const BehaviourKind* Kind() {
    if constexpr (requires(T * t) {
                    t->T::FixedUpdate();
                    t->T::Update();
                    t->T::LateUpdate();
                  }) {
      static constexpr BehaviourKind kind{{&Run<0>, &Run<1>, &Run<2>}};
      return &kind;
    } else {
      return nullptr;
    }
  }
};

inline Behaviour* Component::AsBehaviour() { return isBehaviour_ ? static_cast<Behaviour*>(this) : nullptr; }

}  // namespace engine
