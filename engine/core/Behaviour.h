#pragma once
// A component with an enabled flag and per-frame callbacks, named delayed calls and routines.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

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
  bool enabled_ = true;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not since
  bool registered_ = false;     // in the engine's lists
  // Places in the engine's lists of FixedUpdate, Update and LateUpdate, and of Start (-1: none).
  int32_t phaseSlots_[3] = {-1, -1, -1};
  int32_t startSlot_ = -1;
};

inline Behaviour* Component::AsBehaviour() { return isBehaviour_ ? static_cast<Behaviour*>(this) : nullptr; }

}  // namespace engine
