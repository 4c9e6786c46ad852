#pragma once
// A running animation over game time: a value tween (Tweener<T>) or a Sequence of them. Tweens
// are shared: the TweenManager keeps the running ones, callers may keep a TweenPtr to pause, kill
// or query one later; a finished or killed tween stays a valid, inert object.
//
// Time of one tween: `delay` seconds, then `loops` runs of `duration` seconds each (-1: for ever).
// A tween made during a frame first moves on the next frame, so a 0.5 s tween made at any point
// of frame N has completed on frame N + 30 at 60 frames a second.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/BlockPool.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenLifetime.h"

namespace engine {

class GameObject;
class Sequence;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;
using TweenCallback = std::function<void()>;

// How the TweenManager steps a tween: through the virtual Apply, or, for a kind it knows, in a
// typed call that the compiler can inline (see TransformTweener).
enum class TweenStepKind : uint8_t {
  Virtual,
  Position,
  LocalPosition,
  LocalScale,
  EulerAngles,
  LocalEulerAngles,
  Rotation,
  LocalRotation,
};

enum class LoopType : uint8_t {
  Restart,      // every loop runs from the start to the end
  Yoyo,         // every second loop runs backwards
  Incremental,  // every loop continues from where the last one ended
};

// Aligned to a cache line, so a step, which reads a tween's first three, touches no fourth.
class alignas(64) Tween : public std::enable_shared_from_this<Tween> {
 public:
  // Frame times are sums of 1/60 s; a loop that ends within this of a frame ends on that frame.
  static constexpr double kTimeEpsilon = 1e-7;
  // Tweens of one type lie side by side in the order they were made (see BlockPool).
  ENGINE_POOLED_ALLOCATION

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings; each returns this tween for chaining.
  TweenPtr SetEase(Ease ease);
  TweenPtr SetDelay(float seconds);
  // loops: the number of runs (1 by default), -1 for ever.
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: runs on unscaled (real) time, so it goes on while the game is paused.
  TweenPtr SetUpdate(bool ignoreTimeScale);
  // Identifies the tween for Kill(target), IsTweening(target). Transform tweens target the Transform.
  TweenPtr SetTarget(const void* target);
  // Ties the tween to an object's lifetime: once the object is destroyed the tween is dropped
  // without running any further callback. Transform tweens are tied to their object already.
  TweenPtr SetLink(GameObject* object);
  TweenPtr OnStart(TweenCallback fn);         // when the delay is over and the first loop begins
  TweenPtr OnUpdate(TweenCallback fn);        // after every step that changed the value
  TweenPtr OnStepComplete(TweenCallback fn);  // after each loop
  TweenPtr OnComplete(TweenCallback fn);      // after the last loop
  TweenPtr OnKill(TweenCallback fn);          // when it stops, by completion or by Kill

  // Control.
  void Pause();
  void Play();
  void TogglePause();
  // Back to the start of the delay and playing (no effect on a killed tween).
  void Restart();
  // To the end of the last loop (of the current loop when it loops for ever), with the
  // completion callbacks; then the tween stops.
  void Complete();
  // Stops the tween; with complete, it first jumps to its end as Complete does.
  void Kill(bool complete = false);

  // State.
  bool IsActive() const;   // not killed or finished (and its object not destroyed)
  bool IsPlaying() const;  // active and not paused
  bool IsComplete() const { return complete_; }
  bool IsStarted() const { return started_; }
  float Duration(bool includeLoops = true) const;  // -1 for an infinite loop count with includeLoops
  float Elapsed(bool includeLoops = true) const;   // after the delay
  int CompletedLoops() const { return completedLoops_; }
  int Loops() const { return loops_; }
  float Delay() const { return static_cast<float>(delay_); }
  bool IsUnscaled() const { return unscaled_; }
  const void* target() const { return target_; }
  bool IsNested() const { return parent_ != nullptr; }

  // -- used by the TweenManager and Sequence --
  // Moves the tween on by `dt` seconds (the delay first).
  void Advance(double dt) {
    AdvanceWith(dt, [this](int loopIndex, double p) { Apply(loopIndex, p); });
  }
  // The same, a step within the current loop setting the value through `apply(loopIndex, p)` in
  // place of Apply (a typed tween's own, which the caller knows); every other step goes to Goto.
  template <class ApplyFn> void AdvanceWith(double dt, ApplyFn&& apply);
  TweenStepKind stepKind() const { return stepKind_; }
  bool LinkAlive() const { return !alive_ || *alive_; }
  // LinkAlive, reading the shared flag only when some linked object was destroyed since it last
  // did (a step then touches no memory of the object's).
  bool LinkStillAlive();
  bool Matches(const void* targetOrObject) const;
  // Kills this tween and any nested tween whose target or object is `p`; returns how many.
  virtual int KillMatching(const void* p, bool complete);
  virtual bool HasMatching(const void* p) const;

 protected:
  Tween();
  // Captures start values; runs once, when the tween first begins (after its delay).
  virtual void Startup() {}
  // Sets the value for loop `loopIndex` at raw progress `p` in [0, 1] (before the ease).
  virtual void Apply(int loopIndex, double p) = 0;
  // Called for a loop that begins after another ended.
  virtual void OnLoopBegin(int /*loopIndex*/) {}
  // Back to the start of the delay, the value set to its start.
  virtual void Rewind();
  // Drops what the tween holds (getters, setters, children) once it has stopped.
  virtual void Released() {}
  // To the end (see Complete), for top-level and nested tweens alike.
  void JumpToEnd();
  bool Reversed(int loopIndex) const { return loopType_ == LoopType::Yoyo && (loopIndex % 2) == 1; }
  // Moves to `elapsed` seconds after the delay, running callbacks when asked.
  void Goto(double elapsed, bool callbacks);
  // Sets the value at `elapsed` seconds after the delay without callbacks or state changes.
  void SetSilently(double elapsed);
  double FullDuration() const;  // delay plus every loop, one loop when it loops for ever
  void Finish();                // after completion: inactive, kill callback
  // Stops without any callback and lets go of getters, setters and children.
  void Drop();

  friend class Sequence;
  friend class TweenManager;
  struct Callbacks {
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;
  };
  Callbacks& MutableCallbacks();
  void ClearCallbacks();
  void Call(TweenCallback Callbacks::*member) {
    if (callbacks_) RunCallback(member);
  }
  void RunCallback(TweenCallback Callbacks::*member);

  // What every step reads comes first, within two cache lines, so a step touches few.
  bool active_ = true;
  bool playing_ = true;
  bool started_ = false;
  bool complete_ = false;
  bool unscaled_ = false;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  TweenStepKind stepKind_ = TweenStepKind::Virtual;
  int loops_ = 1;
  int completedLoops_ = 0;
  uint64_t linkCheckedAt_ = 0;  // TweenLifetime::Epoch() when alive_ was last found true
  double duration_ = 0;
  double delay_ = 0;
  double delayElapsed_ = 0;
  double elapsed_ = 0;
  Sequence* parent_ = nullptr;
  std::shared_ptr<const bool> alive_;
  std::unique_ptr<Callbacks> callbacks_;  // made when the first callback is set
  const void* target_ = nullptr;
  const void* linkObject_ = nullptr;
};

inline bool Tween::LinkStillAlive() {
  if (!alive_) return true;
  const uint64_t epoch = TweenLifetime::Epoch();
  if (linkCheckedAt_ == epoch) return true;
  if (!*alive_) return false;
  linkCheckedAt_ = epoch;
  return true;
}

template <class ApplyFn> inline void Tween::AdvanceWith(double dt, ApplyFn&& apply) {
  if (!active_ || !playing_ || complete_) return;
  if (!LinkStillAlive()) {
    Drop();  // the object is gone: nothing of it may be touched, not even by callbacks
    return;
  }
  if (delayElapsed_ < delay_) {
    delayElapsed_ += dt;
    if (delayElapsed_ + kTimeEpsilon < delay_) return;
    dt = std::max(0.0, delayElapsed_ - delay_);
    delayElapsed_ = delay_;
  }
  const double newElapsed = elapsed_ + dt;
  // The common step: started, and still within the loop it is in. The same arithmetic as Goto's.
  if (started_ && duration_ > kTimeEpsilon) {
    const double runs = newElapsed / duration_;
    const double x = runs + kTimeEpsilon;
    const double done = completedLoops_;
    if (x >= done && x < done + 1) {
      apply(completedLoops_, std::clamp(runs - done, 0.0, 1.0));
      elapsed_ = std::max(newElapsed, 0.0);
      Call(&Callbacks::onUpdate);
      return;
    }
  }
  Goto(newElapsed, true);
}

}  // namespace engine
