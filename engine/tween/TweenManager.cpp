#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Prefetch.h"
#include "engine/tween/TransformTweener.h"

namespace engine {

TweenManager::~TweenManager() {
  // The engine goes down: drop the tweens without running callbacks, which may reach objects
  // that are already gone.
  for (auto& t : tweens_) t->Drop();
}

TweenManager& TweenManager::Get() {
  Engine& engine = Engine::Get();
  TweenManager& m = engine.Service<TweenManager>();
  if (!m.engine_) m.Attach(engine);
  return m;
}

TweenManager* TweenManager::Find() {
  Engine* engine = Engine::Current();
  return engine ? engine->FindService<TweenManager>() : nullptr;
}

void TweenManager::Attach(Engine& engine) {
  engine_ = &engine;
  engine.AddSystem(FramePhase::EarlyUpdate, -1000, [this] { frameStart_ = tweens_.size(); });
  engine.AddSystem(FramePhase::Update, 0, [this] { Update(); });
}

void TweenManager::Add(const TweenPtr& tween) {
  if (!tween || tween->parent_ || !tween->active_) return;
  tweens_.push_back(tween);
}

namespace {
template <class T, TweenStepKind Kind> void StepTyped(Tween& t, double dt) {
  auto& typed = static_cast<TransformTweener<T, Kind>&>(t);
  typed.AdvanceWith(dt, [&typed](int loopIndex, double p) { typed.ApplyTyped(loopIndex, p); });
}

// One tween's step: the kinds known here in a typed call, the rest through Advance.
void Step(Tween& t, double dt) {
  switch (t.stepKind()) {
    case TweenStepKind::Position:
      return StepTyped<Vector3, TweenStepKind::Position>(t, dt);
    case TweenStepKind::LocalPosition:
      return StepTyped<Vector3, TweenStepKind::LocalPosition>(t, dt);
    case TweenStepKind::LocalScale:
      return StepTyped<Vector3, TweenStepKind::LocalScale>(t, dt);
    case TweenStepKind::EulerAngles:
      return StepTyped<Vector3, TweenStepKind::EulerAngles>(t, dt);
    case TweenStepKind::LocalEulerAngles:
      return StepTyped<Vector3, TweenStepKind::LocalEulerAngles>(t, dt);
    case TweenStepKind::Rotation:
      return StepTyped<Quaternion, TweenStepKind::Rotation>(t, dt);
    case TweenStepKind::LocalRotation:
      return StepTyped<Quaternion, TweenStepKind::LocalRotation>(t, dt);
    case TweenStepKind::Virtual:
      break;
  }
  t.Advance(dt);
}
}  // namespace

void TweenManager::Update() {
  if (!engine_) return;
  const TimeState& time = engine_->time();
  ++busy_;
  // Only the tweens there when the frame began run: those added since wait for the next frame.
  // The list keeps every tween alive until Compact, which waits for this loop, so a plain pointer
  // serves.
  const size_t count = frameStart_;
  // Load each tween's lines a few steps ahead: tweens made in a row lie side by side, but the
  // list's order drifts from memory's as tweens come and go.
  constexpr size_t kAhead = 16;
  for (size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) Prefetch(tweens_[i + kAhead].get(), 3);
    Tween* t = tweens_[i].get();
    if (t->active_ && !t->parent_) Step(*t, t->unscaled_ ? time.unscaledDeltaTime : time.deltaTime);
    if (!t->active_ || t->parent_) dirty_ = true;
  }
  --busy_;
  Compact();
}

void TweenManager::Compact() {
  if (busy_ > 0 || !dirty_) return;  // a loop over the list may be running further up the stack
  dirty_ = false;
  size_t kept = 0, keptOfFrameStart = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    const Tween& t = *tweens_[i];
    if (!t.active_ || t.parent_ || !t.LinkAlive()) continue;
    if (i < frameStart_) ++keptOfFrameStart;
    if (kept != i) tweens_[kept] = std::move(tweens_[i]);
    ++kept;
  }
  tweens_.resize(kept);
  frameStart_ = keptOfFrameStart;
}

int TweenManager::Kill(const void* p, bool complete) {
  if (!p) return 0;
  int n = 0;
  ++busy_;
  // Callbacks run by completion may add tweens; those are left alone.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* t = tweens_[i].get();
    if (t->active_ && !t->parent_) n += t->KillMatching(p, complete);
  }
  --busy_;
  dirty_ = true;
  Compact();
  return n;
}

int TweenManager::KillAll(bool complete) {
  int n = 0;
  ++busy_;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* t = tweens_[i].get();
    if (!t->active_ || t->parent_) continue;
    if (!t->LinkAlive()) {
      t->Drop();
      continue;
    }
    t->Kill(complete);
    ++n;
  }
  --busy_;
  dirty_ = true;
  Compact();
  return n;
}

bool TweenManager::IsTweening(const void* p) const {
  if (!p) return false;
  for (const auto& t : tweens_)
    if (t->active_ && !t->parent_ && t->HasMatching(p)) return true;
  return false;
}

int TweenManager::Pause(const void* p) {
  int n = 0;
  for (auto& t : tweens_)
    if (t->active_ && !t->parent_ && t->Matches(p)) {
      t->Pause();
      ++n;
    }
  return n;
}

int TweenManager::Play(const void* p) {
  int n = 0;
  for (auto& t : tweens_)
    if (t->active_ && !t->parent_ && t->Matches(p)) {
      t->Play();
      ++n;
    }
  return n;
}

int TweenManager::ActiveTweenCount() const {
  int n = 0;
  for (const auto& t : tweens_)
    if (!t->parent_ && t->IsActive()) ++n;
  return n;
}

int TweenManager::PlayingTweenCount() const {
  int n = 0;
  for (const auto& t : tweens_)
    if (!t->parent_ && t->IsPlaying()) ++n;
  return n;
}

}  // namespace engine
