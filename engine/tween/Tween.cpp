#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenLifetime.h"

namespace engine {
namespace {
// Frame times are sums of 1/60 s; a loop that ends within this of a frame ends on that frame.
constexpr double kEps = 1e-7;
// Loops run one by one, callbacks included; beyond this many in one step the rest are skipped.
constexpr int kMaxLoopsPerStep = 10000;

}  // namespace

void Tween::Call(TweenCallback Tween::*member) {
  TweenCallback& slot = this->*member;
  if (!slot) return;
  // Moved out while it runs, since it may replace itself or kill the tween; put back unless so.
  TweenCallback fn = std::move(slot);
  slot = nullptr;
  fn();
  if (active_ && !slot) slot = std::move(fn);
}

Tween::Tween() = default;

TweenPtr Tween::SetEase(Ease ease) { ease_ = ease; return shared_from_this(); }
TweenPtr Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  if (parent_) parent_->ChildChanged();
  return shared_from_this();
}
TweenPtr Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  if (parent_) parent_->ChildChanged();
  return shared_from_this();
}
TweenPtr Tween::SetUpdate(bool ignoreTimeScale) { unscaled_ = ignoreTimeScale; return shared_from_this(); }
TweenPtr Tween::SetTarget(const void* target) { target_ = target; return shared_from_this(); }
TweenPtr Tween::SetLink(GameObject* object) {
  linkObject_ = object;
  alive_ = object ? TweenLifetime::TokenOf(object) : nullptr;
  return shared_from_this();
}
TweenPtr Tween::OnStart(TweenCallback fn) { onStart_ = std::move(fn); return shared_from_this(); }
TweenPtr Tween::OnUpdate(TweenCallback fn) { onUpdate_ = std::move(fn); return shared_from_this(); }
TweenPtr Tween::OnStepComplete(TweenCallback fn) { onStepComplete_ = std::move(fn); return shared_from_this(); }
TweenPtr Tween::OnComplete(TweenCallback fn) { onComplete_ = std::move(fn); return shared_from_this(); }
TweenPtr Tween::OnKill(TweenCallback fn) { onKill_ = std::move(fn); return shared_from_this(); }

void Tween::Pause() { playing_ = false; }
void Tween::Play() { playing_ = true; }
void Tween::TogglePause() { playing_ = !playing_; }

bool Tween::IsActive() const { return active_ && LinkAlive(); }
bool Tween::IsPlaying() const { return IsActive() && playing_; }

bool Tween::Matches(const void* p) const {
  return p && LinkAlive() && (target_ == p || linkObject_ == p);
}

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
  return static_cast<float>(std::max(0.0, elapsed_ - duration_ * completedLoops_));
}

void Tween::Advance(double dt) {
  if (!active_ || !playing_ || complete_) return;
  if (!LinkAlive()) {
    Drop();  // the object is gone: nothing of it may be touched, not even by callbacks
    return;
  }
  if (delayElapsed_ < delay_) {
    delayElapsed_ += dt;
    if (delayElapsed_ + kEps < delay_) return;
    dt = std::max(0.0, delayElapsed_ - delay_);
    delayElapsed_ = delay_;
  }
  Goto(elapsed_ + dt, true);
}

void Tween::Goto(double newElapsed, bool callbacks) {
  if (!active_ || complete_) return;
  if (!started_) {
    started_ = true;
    Startup();
    if (callbacks) Call(&Tween::onStart_);
    if (!active_) return;
  }
  const bool infinite = loops_ < 0;
  const double d = duration_;
  int reached;  // loops finished at newElapsed
  if (d <= kEps) {
    reached = infinite ? completedLoops_ + 1 : loops_;
  } else {
    const double q = std::floor(newElapsed / d + kEps);
    reached = q > static_cast<double>(completedLoops_ + kMaxLoopsPerStep) ? completedLoops_ + kMaxLoopsPerStep
                                                                          : static_cast<int>(q);
    if (!infinite) reached = std::min(reached, loops_);
  }
  while (completedLoops_ < reached) {
    const int loop = completedLoops_;
    appliedLoop_ = loop;
    Apply(loop, 1.0);
    ++completedLoops_;
    if (!infinite && completedLoops_ >= loops_) {
      elapsed_ = d * loops_;
      complete_ = true;
      if (callbacks) {
        Call(&Tween::onUpdate_);
        if (!active_) return;
        Call(&Tween::onStepComplete_);
        if (!active_) return;
        Call(&Tween::onComplete_);
      }
      if (!parent_) Finish();
      return;
    }
    if (callbacks) {
      Call(&Tween::onStepComplete_);
      if (!active_) return;
    }
    OnLoopBegin(completedLoops_);
  }
  double p = d <= kEps ? 0.0 : newElapsed / d - completedLoops_;
  p = std::clamp(p, 0.0, 1.0);
  appliedLoop_ = completedLoops_;
  Apply(completedLoops_, p);
  elapsed_ = std::max(newElapsed, 0.0);
  if (callbacks) Call(&Tween::onUpdate_);
}

void Tween::SetSilently(double elapsed) {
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
  appliedLoop_ = k;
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

void Tween::Restart() {
  if (!IsActive() || parent_) return;
  Rewind();
  playing_ = true;
}

void Tween::JumpToEnd() {
  if (!active_ || complete_) return;
  delayElapsed_ = delay_;
  if (loops_ >= 0) {
    Goto(duration_ * loops_ + kEps, true);
    return;
  }
  // For ever looping: the end of the loop it is in.
  if (!started_) {
    started_ = true;
    Startup();
    Call(&Tween::onStart_);
    if (!active_) return;
  }
  appliedLoop_ = completedLoops_;
  Apply(completedLoops_, 1.0);
  ++completedLoops_;
  complete_ = true;
  Call(&Tween::onUpdate_);
  if (!active_) return;
  Call(&Tween::onStepComplete_);
  if (!active_) return;
  Call(&Tween::onComplete_);
  if (!parent_) Finish();
}

void Tween::Complete() {
  if (!IsActive() || parent_) return;
  JumpToEnd();
}

void Tween::Kill(bool complete) {
  if (!active_) return;
  if (!LinkAlive()) {
    Drop();
    return;
  }
  if (complete) JumpToEnd();
  if (active_) Finish();
}

void Tween::Drop() {
  active_ = false;
  onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
  Released();
}

void Tween::Finish() {
  if (!active_) return;
  active_ = false;
  TweenCallback onKill = std::move(onKill_);
  onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
  Released();
  if (onKill) onKill();
}

}  // namespace engine
