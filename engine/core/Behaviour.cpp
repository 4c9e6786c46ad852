/*
 * Connects a behaviour to the engine that runs its delayed calls and routines. Each is handed over
 * with this behaviour as owner, which lets the destructor cancel them together.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
Engine& EngineOf(const Behaviour* b) {
  // Falls back to the global engine while there is no object or the object has no engine.
  return b->gameObject() && b->gameObject()->engine() ? *b->gameObject()->engine() : Engine::Get();
}
}  // namespace

Behaviour::~Behaviour() {
  // Unlike EngineOf, this skips the cleanup when there is no engine to clean up in.
  if (Engine* e = gameObject() ? gameObject()->engine() : Engine::Current()) {
    e->CancelInvoke(this, nullptr);
    e->StopRoutinesOf(this);
    e->UnregisterBehaviour(this);
  }
}

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // On an inactive or destroyed object just the flag changes, with no callback from here.
  if (!gameObject() || IsDestroyed() || !gameObject()->activeInHierarchy()) return;
  if (value && !enabledCalled_) {
    // Set before the call, so a SetEnabled(false) inside OnEnable still sends the matching
    // OnDisable.
    enabledCalled_ = true;
    OnEnable();
  } else if (!value && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject() && !IsDestroyed() && gameObject()->activeInHierarchy();
}

void Behaviour::Invoke(const std::string& name, float delaySeconds, std::function<void()> fn) {
  EngineOf(this).AddInvoke(this, name, delaySeconds, -1.0, std::move(fn));
}

void Behaviour::InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds,
                                std::function<void()> fn) {
  // A repeat of zero or less becomes a tiny positive interval, which keeps it distinct from the -1
  // that Invoke passes for a single call.
  EngineOf(this).AddInvoke(this, name, delaySeconds, repeatSeconds > 0 ? repeatSeconds : 1e-6, std::move(fn));
}

// A pointer to the name selects the calls of that name; nullptr, as below, selects all of this
// behaviour's calls.
void Behaviour::CancelInvoke(const std::string& name) { EngineOf(this).CancelInvoke(this, &name); }
void Behaviour::CancelInvoke() { EngineOf(this).CancelInvoke(this, nullptr); }
bool Behaviour::IsInvoking(const std::string& name) const { return EngineOf(this).IsInvoking(this, &name); }
bool Behaviour::IsInvoking() const { return EngineOf(this).IsInvoking(this, nullptr); }

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  return EngineOf(this).StartRoutine(this, std::move(routine));
}
void Behaviour::StopCoroutine(RoutineHandle handle) { EngineOf(this).StopRoutine(handle); }
void Behaviour::StopAllCoroutines() { EngineOf(this).StopRoutinesOf(this); }

}  // namespace engine
