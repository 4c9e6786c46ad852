/*
 * Carries a tween from its settings through its steps to a single end. Goto starts it, completes
 * loops and fires callbacks, while SetSilently places the value without any. A callback may kill
 * the tween, so active_ is tested again wherever more work follows one. Finish ends it with the
 * kill callback and Drop with none, and both call Released. A nested tween only completes and
 * leaves its ending to its sequence.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenLifetime.h"

namespace engine {
namespace {
constexpr double kEps = Tween::kTimeEpsilon;
// Loops run one by one, callbacks included; beyond this many in one step the rest are skipped.
constexpr int kMaxLoopsPerStep = 10000;

}  // namespace

Tween::Callbacks& Tween::MutableCallbacks() {
  if (!callbacks_) callbacks_ = std::make_unique<Callbacks>();
  return *callbacks_;
}

// Empties the callbacks but keeps their storage: a running callback's slot stays valid.
void Tween::ClearCallbacks() {
  if (!callbacks_) return;
  Callbacks& c = *callbacks_;
  c.onStart = c.onUpdate = c.onStepComplete = c.onComplete = c.onKill = nullptr;
}

void Tween::RunCallback(TweenCallback Callbacks::*member) {
  TweenCallback& slot = (*callbacks_).*member;
  if (!slot) return;
  // Moved out while it runs, since it may replace itself or kill the tween; put back unless so.
  TweenCallback fn = std::move(slot);
  slot = nullptr;
  fn();
  if (active_ && !slot) slot = std::move(fn);
}

Tween::Tween() = default;

TweenPtr Tween::SetEase(Ease ease) {
  ease_ = ease;
  return shared_from_this();
}
TweenPtr Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  // The sequence stores a length worked out from its children, so it must hear of a changed delay
  // or loop count.
  if (parent_) parent_->ChildChanged();
  return shared_from_this();
}
TweenPtr Tween::SetLoops(int loops, LoopType type) {
  // Any negative count means endless, and 0 becomes 1.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  if (parent_) parent_->ChildChanged();
  return shared_from_this();
}
TweenPtr Tween::SetUpdate(bool ignoreTimeScale) {
  unscaled_ = ignoreTimeScale;
  return shared_from_this();
}
TweenPtr Tween::SetTarget(const void* target) {
  target_ = target;
  return shared_from_this();
}
TweenPtr Tween::SetLink(GameObject* object) {
  linkObject_ = object;
  alive_ = object ? TweenLifetime::TokenOf(object) : nullptr;
  // The last check was made for the former object and must not count for the new one.
  linkCheckedAt_ = 0;
  return shared_from_this();
}
TweenPtr Tween::OnStart(TweenCallback fn) {
  MutableCallbacks().onStart = std::move(fn);
  return shared_from_this();
}
TweenPtr Tween::OnUpdate(TweenCallback fn) {
  MutableCallbacks().onUpdate = std::move(fn);
  return shared_from_this();
}
TweenPtr Tween::OnStepComplete(TweenCallback fn) {
  MutableCallbacks().onStepComplete = std::move(fn);
  return shared_from_this();
}
TweenPtr Tween::OnComplete(TweenCallback fn) {
  MutableCallbacks().onComplete = std::move(fn);
  return shared_from_this();
}
TweenPtr Tween::OnKill(TweenCallback fn) {
  MutableCallbacks().onKill = std::move(fn);
  return shared_from_this();
}

void Tween::Pause() { playing_ = false; }
void Tween::Play() { playing_ = true; }
void Tween::TogglePause() { playing_ = !playing_; }

bool Tween::IsActive() const { return active_ && LinkAlive(); }
bool Tween::IsPlaying() const { return IsActive() && playing_; }

// A dead link matches nothing, since a freed address may by now belong to another object.
bool Tween::Matches(const void* p) const { return p && LinkAlive() && (target_ == p || linkObject_ == p); }

int Tween::KillMatching(const void* p, bool complete) {
  if (!active_ || !Matches(p)) return 0;
  Kill(complete);
  return 1;
}

bool Tween::HasMatching(const void* p) const { return active_ && !complete_ && Matches(p); }

double Tween::FullDuration() const { return delay_ + duration_ * (loops_ < 0 ? 1 : loops_); }

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return static_cast<float>(duration_);
  if (loops_ < 0) return -1;
  return static_cast<float>(duration_ * loops_);
}

float Tween::Elapsed(bool includeLoops) const {
  if (includeLoops) return static_cast<float>(elapsed_);
  // Time within the current loop: with 1 s loops, 2.3 s elapsed and 2 loops done give 0.3. A
  // completed tween gives 0.
  return static_cast<float>(std::max(0.0, elapsed_ - duration_ * completedLoops_));
}

void Tween::Goto(double newElapsed, bool callbacks) {
  if (!active_ || complete_) return;
  if (!started_) {
    started_ = true;
    Startup();
    if (callbacks) Call(&Callbacks::onStart);
    if (!active_) return;
  }
  const bool infinite = loops_ < 0;
  const double d = duration_;
  const double runs = d <= kEps ? 0.0 : newElapsed / d;  // loops' worth of time at newElapsed
  int reached;                                           // loops finished at newElapsed
  if (d <= kEps) {
    // Without a length there is nothing to divide by: a finite tween runs all its loops at once,
    // an endless one a single loop per step, so the loop below ends.
    reached = infinite ? completedLoops_ + 1 : loops_;
  } else {
    // The tolerance completes a loop that rounding leaves just short: 0.99999995 counts as 1.
    const double x = runs + kEps;
    const double done = completedLoops_;
    if (x >= done && x < done + 1) {
      reached = completedLoops_;  // still within the current loop: floor(x) without computing it
    } else {
      const double q = std::floor(x);
      // Compared as doubles before the cast, since a huge quotient would not fit an int.
      reached = q > static_cast<double>(completedLoops_ + kMaxLoopsPerStep) ? completedLoops_ + kMaxLoopsPerStep
                                                                            : static_cast<int>(q);
    }
    if (!infinite) reached = std::min(reached, loops_);
  }
  while (completedLoops_ < reached) {
    const int loop = completedLoops_;
    // A loop that is passed lands on its exact end value before its callbacks run.
    Apply(loop, 1.0);
    ++completedLoops_;
    if (!infinite && completedLoops_ >= loops_) {
      elapsed_ = d * loops_;
      complete_ = true;
      if (callbacks) {
        Call(&Callbacks::onUpdate);
        if (!active_) return;
        Call(&Callbacks::onStepComplete);
        if (!active_) return;
        Call(&Callbacks::onComplete);
      }
      // A nested tween stays active, so its sequence can rewind and replay it in the next loop.
      if (!parent_) Finish();
      return;
    }
    if (callbacks) {
      Call(&Callbacks::onStepComplete);
      if (!active_) return;
    }
    OnLoopBegin(completedLoops_);
  }
  double p = d <= kEps ? 0.0 : runs - completedLoops_;
  // After a loop completed early by the tolerance, the remainder is slightly negative and becomes
  // 0.
  p = std::clamp(p, 0.0, 1.0);
  Apply(completedLoops_, p);
  elapsed_ = std::max(newElapsed, 0.0);
  if (callbacks) Call(&Callbacks::onUpdate);
}

// Places the value and makes the counters agree with it. With two 1 s loops, elapsed 5 gives k =
// 1, p = 1 and completedLoops_ = 2. complete_ is cleared because Goto ignores a complete tween.
void Tween::SetSilently(double elapsed) {
  // Before the start no start values have been captured, so there is nothing to put back.
  if (!started_) return;
  const int loops = loops_ < 0 ? 1 : loops_;
  int k = 0;
  double p = 0;
  if (elapsed > 0) {
    if (duration_ <= kEps) {
      k = loops - 1;
      p = 1;
    } else {
      k = static_cast<int>(std::floor(elapsed / duration_ + kEps));
      if (k >= loops) {
        k = loops - 1;
        p = 1;
      } else {
        p = std::clamp(elapsed / duration_ - k, 0.0, 1.0);
      }
    }
  }
  Apply(k, p);
  elapsed_ = std::max(elapsed, 0.0);
  completedLoops_ = p >= 1 ? k + 1 : k;
  complete_ = false;
}

void Tween::Rewind() {
  delayElapsed_ = 0;
  if (started_) SetSilently(0);
  elapsed_ = 0;
  completedLoops_ = 0;
  complete_ = false;
}

// A nested tween ignores this, as its place belongs to the sequence's time line. If already
// started, it keeps its captured start values and does not run OnStart again.
void Tween::Restart() {
  if (!IsActive() || parent_) return;
  Rewind();
  playing_ = true;
}

void Tween::JumpToEnd() {
  if (!active_ || complete_) return;
  delayElapsed_ = delay_;
  if (loops_ >= 0) {
    // The extra kEps keeps rounding from leaving the last loop just short.
    Goto(duration_ * loops_ + kEps, true);
    return;
  }
  // For ever looping: the end of the loop it is in.
  if (!started_) {
    started_ = true;
    Startup();
    Call(&Callbacks::onStart);
    if (!active_) return;
  }
  Apply(completedLoops_, 1.0);
  ++completedLoops_;
  complete_ = true;
  Call(&Callbacks::onUpdate);
  if (!active_) return;
  Call(&Callbacks::onStepComplete);
  if (!active_) return;
  Call(&Callbacks::onComplete);
  if (!parent_) Finish();
}

void Tween::Complete() {
  if (!IsActive() || parent_) return;
  JumpToEnd();
}

void Tween::Kill(bool complete) {
  if (!active_) return;
  // With the object gone, neither the jump to the end nor a callback may run, as both could touch
  // it.
  if (!LinkAlive()) {
    Drop();
    return;
  }
  if (complete) JumpToEnd();
  // JumpToEnd has already finished a top-level tween; a nested one is still active here.
  if (active_) Finish();
}

void Tween::Drop() {
  active_ = false;
  ClearCallbacks();
  Released();
}

// active_ falls first, so a Kill made from the callback returns at once. onKill is taken out
// before the callbacks are emptied and runs last, after the children and setters have been let go.
void Tween::Finish() {
  if (!active_) return;
  active_ = false;
  TweenCallback onKill = callbacks_ ? std::move(callbacks_->onKill) : nullptr;
  ClearCallbacks();
  Released();
  if (onKill) onKill();
}

}  // namespace engine
