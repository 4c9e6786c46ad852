/*
 * Stores the reason a coroutine is suspended: each await_suspend overwrites the WaitState in the
 * coroutine's promise, taking times and frame numbers from the engine's clock at that moment.
 * Routine owns the coroutine frame and destroys it unless the handle was moved away or released
 * first.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
  // On a self-move the frame would be destroyed and its dead handle kept.
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

static WaitState& StateOf(Routine::Handle h) { return h.promise().wait; }

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  auto& w = StateOf(h);
  // Drops what the previous wait left, including a condition and whatever it captured.
  w = {};
  w.kind = WaitState::Kind::Seconds;
  w.until = Engine::Get().time().time + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  auto& w = StateOf(h);
  w = {};
  w.kind = WaitState::Kind::RealSeconds;
  w.until = Engine::Get().time().unscaledTime + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  auto& w = StateOf(h);
  w = {};
  w.kind = WaitState::Kind::Frame;
  w.frame = Engine::Get().time().frameCount;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  auto& w = StateOf(h);
  w = {};
  w.kind = WaitState::Kind::Until;
  w.condition = condition;
}

void WaitWhile::await_suspend(Routine::Handle h) const {
  auto& w = StateOf(h);
  w = {};
  w.kind = WaitState::Kind::Until;
  auto c = condition;
  // The negated test lets this wait share the Until kind. The lambda holds its own copy of the
  // condition, so it does not point back into this awaitable.
  w.condition = [c] { return !c(); };
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
  auto& w = StateOf(h);
  w = {};
  w.kind = WaitState::Kind::EndOfFrame;
  w.frame = Engine::Get().time().frameCount;
}

// If the routine has already ended, co_await goes straight on without suspending.
bool WaitForRoutine::await_ready() const { return !Engine::Get().IsRoutineRunning(handle); }

void WaitForRoutine::await_suspend(Routine::Handle h) const {
  auto& w = StateOf(h);
  w = {};
  w.kind = WaitState::Kind::Routine;
  w.routineId = handle.id;
}

}  // namespace engine
