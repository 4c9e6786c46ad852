/*
 * Plays nested tweens and callbacks from one position on a shared time line. The building calls
 * place items and keep duration_ current; once the base class steps the sequence, Apply turns
 * progress into a position, and MoveTo picks Forward, which fires callbacks, or Backward, which
 * only sets values. An item's done flag keeps it from firing twice in one loop. While parent_ is
 * set, a child that completes stays active, so it can be replayed until the sequence releases it.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr double kEps = 1e-7;
}

double Sequence::Item::End() const { return tween ? at + tween->FullDuration() : at; }

// The base default, OutQuad, would bend the whole time line on top of the children's own eases.
Sequence::Sequence() { ease_ = Ease::Linear; }

Sequence::~Sequence() {
  // Nested tweens that outlive their sequence must not point back at it.
  for (Item& it : items_)
    if (it.tween) {
      it.tween->parent_ = nullptr;
      if (it.tween->active_) it.tween->Drop();
    }
}

SequencePtr Sequence::Make() { return SequencePtr(new Sequence()); }

SequencePtr Sequence::Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

// On false the time line is unchanged, and callers then leave lastStart_ as it was.
bool Sequence::Add(double at, TweenPtr tween) {
  if (!tween || tween.get() == this) return false;
  if (tween->parent_ || tween->started_ || !tween->active_) {
    Log::Warning("Sequence: a tween that is nested, started or killed cannot be added");
    return false;
  }
  if (started_) {
    Log::Warning("Sequence: tweens cannot be added once the sequence has started");
    return false;
  }
  tween->parent_ = this;
  Item item;
  item.at = std::max(0.0, at);
  item.tween = std::move(tween);
  items_.push_back(std::move(item));
  Recompute();
  return true;
}

// Starting from end_ keeps trailing intervals and late callbacks: a 1 s tween followed by a 0.5 s
// interval stays 1.5 s long.
void Sequence::Recompute() {
  double d = end_;
  for (const Item& it : items_) d = std::max(d, it.End());
  duration_ = d;
}

void Sequence::ChildChanged() { Recompute(); }

SequencePtr Sequence::Append(TweenPtr tween) {
  // Read before Add, which lengthens duration_.
  const double at = duration_;
  if (Add(at, std::move(tween))) lastStart_ = at;
  return Self();
}

SequencePtr Sequence::Join(TweenPtr tween) {
  Add(lastStart_, std::move(tween));
  return Self();
}

SequencePtr Sequence::Insert(float atSeconds, TweenPtr tween) {
  if (Add(atSeconds, std::move(tween))) lastStart_ = std::max(0.0f, atSeconds);
  return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
  if (!started_ && seconds > 0) {
    end_ = duration_ + seconds;
    Recompute();
  }
  return Self();
}

SequencePtr Sequence::AppendCallback(TweenCallback fn) {
  return InsertCallback(static_cast<float>(duration_), std::move(fn));
}

SequencePtr Sequence::InsertCallback(float atSeconds, TweenCallback fn) {
  if (!fn || started_) return Self();
  Item item;
  item.at = std::max(0.0f, atSeconds);
  item.callback = std::move(fn);
  items_.push_back(std::move(item));
  end_ = std::max(end_, items_.back().at);
  Recompute();
  return Self();
}

// Reversing after the ease makes a yoyo loop retrace the same curve backwards: linear p = 0.25 on
// a 4 s sequence goes to 3 s.
void Sequence::Apply(int loopIndex, double p) {
  double e = ease_ == Ease::Linear ? p : EvaluateEase(ease_, static_cast<float>(p));
  if (Reversed(loopIndex)) e = 1 - e;
  MoveTo(e * duration_);
}

void Sequence::MoveTo(double pos) {
  // An equal position counts as forward, so a callback at time 0 still fires on a step that moves
  // nowhere.
  if (pos + kEps >= pos_)
    Forward(pos);
  else
    Backward(pos);
}

// Visits each item end inside the step in turn, first bringing the children that have begun to
// that moment. With a tween ending at 1 and a callback at 1.2, a step to 1.5 stops at 1, 1.2 and
// 1.5.
void Sequence::Forward(double pos) {
  auto bringTo = [this](size_t j, double t) {
    Item& it = items_[j];
    Tween& tw = *it.tween;
    if (!tw.active_ || !tw.LinkAlive()) {
      it.done = true;
      return;
    }
    const double local = t - it.at - tw.delay_;
    if (local < -kEps) return;
    tw.delayElapsed_ = tw.delay_;
    tw.Goto(std::max(0.0, local), true);
    if (tw.complete_) it.done = true;
  };

  // Completions of nested tweens and callbacks that fall within this step, in time order.
  std::vector<std::pair<double, size_t>> events;
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& it = items_[i];
    if (it.done) continue;
    const double t = it.End();
    if (t <= pos + kEps) events.emplace_back(t, i);
  }
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  for (const auto& [t, i] : events) {
    if (i >= items_.size() || items_[i].done) continue;
    for (size_t j = 0; j < items_.size(); ++j) {
      if (!items_[j].tween || items_[j].done || items_[j].at > t + kEps) continue;
      bringTo(j, t);
      if (!active_) return;
    }
    Item& it = items_[i];
    if (it.callback && !it.done) {
      it.done = true;
      // Copied first, since killing the sequence from inside the callback destroys the item that
      // holds it.
      TweenCallback fn = it.callback;
      fn();
      if (!active_) return;
    }
  }
  for (size_t j = 0; j < items_.size(); ++j) {
    if (!items_[j].tween || items_[j].done || items_[j].at > pos + kEps) continue;
    bringTo(j, pos);
    if (!active_) return;
  }
  pos_ = pos;
}

// Runs from last item to first, so where several tweens drive one property the earliest has the
// final say. Items ending after pos become open again and can fire on a later forward move.
void Sequence::Backward(double pos) {
  for (size_t k = items_.size(); k-- > 0;) {
    Item& it = items_[k];
    if (it.End() > pos + kEps) it.done = false;
    if (!it.tween || !it.tween->active_ || !it.tween->LinkAlive()) continue;
    it.tween->SetSilently(std::max(0.0, pos - it.at - it.tween->delay_));
  }
  pos_ = pos;
}

void Sequence::ResetItems() {
  for (size_t k = items_.size(); k-- > 0;) {
    Item& it = items_[k];
    it.done = false;
    if (it.tween && it.tween->active_ && it.tween->LinkAlive()) it.tween->Rewind();
  }
  pos_ = 0;
}

// A reversed loop leaves the children at their ends, which is where Backward picks them up; any
// other loop puts them back to their start.
void Sequence::OnLoopBegin(int loopIndex) {
  if (Reversed(loopIndex)) {
    pos_ = duration_;  // runs back from the end
    return;
  }
  ResetItems();
}

// Resets the counters itself because the base version sets the value through Apply, which at
// position 0 can go Forward and fire callbacks.
void Sequence::Rewind() {
  delayElapsed_ = 0;
  elapsed_ = 0;
  completedLoops_ = 0;
  complete_ = false;
  ResetItems();
}

// Runs for a finish and a kill alike; the children stop without callbacks of their own.
void Sequence::Released() {
  for (Item& it : items_) {
    if (!it.tween) continue;
    Tween& tw = *it.tween;
    tw.parent_ = nullptr;
    if (tw.active_) tw.Drop();
  }
  items_.clear();
}

int Sequence::KillMatching(const void* p, bool complete) {
  if (!active_) return 0;
  if (Matches(p)) {
    Kill(complete);
    return 1;
  }
  int n = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    // Holds a reference, because a callback run by the kill may empty items_; the index is tested
    // again below for the same reason.
    TweenPtr tw = items_[i].tween;
    if (!tw || !tw->active_) continue;
    const int k = tw->KillMatching(p, complete);
    if (k > 0 && i < items_.size()) items_[i].done = true;
    n += k;
    if (!active_) break;
  }
  return n;
}

bool Sequence::HasMatching(const void* p) const {
  if (!active_) return false;
  if (Matches(p)) return true;
  for (const Item& it : items_)
    if (it.tween && it.tween->HasMatching(p)) return true;
  return false;
}

}  // namespace engine
