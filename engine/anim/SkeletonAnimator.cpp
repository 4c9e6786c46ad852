/*
 * Plays queued animations on separate tracks and reports their progress through callbacks.
 * SetAnimation and AddAnimation build entries from the data; Advance scales the delta and passes
 * it to AdvanceEntry, which starts an entry, fires its events and completions, and hands over to
 * the next in the queue. Callbacks may change the tracks in the middle of a step, so shared
 * pointers keep the entry in use alive, and its place on the track is checked again before the
 * step goes on.
 */
#include "engine/anim/SkeletonAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Slack for time comparisons, so that rounding does not make an event at 1.0 miss a step that
// stops at 0.99999999.
constexpr double kEps = 1e-7;
constexpr int kMaxCyclesPerStep = 1000;
constexpr int kMaxSwitchesPerStep = 64;
}  // namespace

SkeletonAnimator::SkeletonAnimator(const SkeletonAnimator& o)
    : Behaviour(o),
      data_(o.data_),
      skin_(o.skin_),
      timeScale_(o.timeScale_),
      unscaledTime_(o.unscaledTime_),
      sortingOrder_(o.sortingOrder_) {}

void SkeletonAnimator::SetData(std::shared_ptr<const SkeletonData> data) {
  ClearTracks();
  data_ = std::move(data);
}

bool SkeletonAnimator::HasAnimation(const std::string& name) const { return data_ && data_->HasAnimation(name); }

float SkeletonAnimator::AnimationDuration(const std::string& name) const {
  const SkeletonData::Animation* a = data_ ? data_->FindAnimation(name) : nullptr;
  return a ? a->duration : -1.0f;
}

bool SkeletonAnimator::SetSkin(const std::string& name) {
  const SkeletonSkin* s = data_ ? data_->FindSkin(name) : nullptr;
  if (!s) {
    Log::Error("Skin not found: " + name);
    return false;
  }
  skin_ = *s;
  return true;
}

void SkeletonAnimator::SetSkin(const SkeletonSkin& skin) { skin_ = skin; }

void SkeletonAnimator::EnsureTrack(int track) {
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
}

TrackEntryPtr SkeletonAnimator::MakeEntry(int track, const std::string& name, bool loop) {
  if (track < 0) {
    Log::Error("Track index must be 0 or more: " + std::to_string(track));
    return nullptr;
  }
  const SkeletonData::Animation* a = data_ ? data_->FindAnimation(name) : nullptr;
  if (!a) {
    Log::Error("Animation not found: " + name);
    return nullptr;
  }
  return std::make_shared<TrackEntry>(track, *a, loop);
}

TrackEntryPtr SkeletonAnimator::SetAnimation(int track, const std::string& name, bool loop) {
  TrackEntryPtr e = MakeEntry(track, name, loop);
  if (!e) return nullptr;
  EnsureTrack(track);
  // The new entry is in place before the old one's End runs, so that callback finds it through
  // GetCurrent and may even replace it. Start waits for the next advance.
  TrackEntryPtr old = std::move(tracks_[track]);
  e->current_ = true;
  tracks_[track] = e;
  if (old) EndEntry(*old);
  return e;
}

TrackEntryPtr SkeletonAnimator::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  TrackEntryPtr e = MakeEntry(track, name, loop);
  if (!e) return nullptr;
  EnsureTrack(track);
  TrackEntry* last = tracks_[track].get();
  if (!last) {
    e->current_ = true;
    // A negative time is the wait: with delay 0.5 the entry begins once its time has risen from
    // -0.5 to 0.
    e->trackTime_ = -std::max(0.0f, delay);
    tracks_[track] = e;
    return e;
  }
  while (last->next_) last = last->next_.get();
  // After an entry of 2 seconds, delay -0.5 gives a start at 1.5, delay 0 gives 2, and delay 0.5
  // gives 0.5.
  const double d = delay > 0 ? delay : last->duration_ + delay;
  e->delay_ = std::max(0.0, d);
  last->next_ = e;
  return e;
}

void SkeletonAnimator::EndEntry(TrackEntry& entry) {
  entry.current_ = false;
  // This also drops the rest of the queue; AdvanceEntry takes its own pointer to the next entry
  // before calling here.
  entry.next_ = nullptr;
  if (entry.End) {
    // The copy keeps the function alive if the callback assigns a new End to the entry.
    auto cb = entry.End;
    cb(entry);
  }
  if (OnEnd) OnEnd(entry);
}

void SkeletonAnimator::BeginEntry(TrackEntry& entry) {
  entry.started_ = true;
  if (entry.Start) {
    auto cb = entry.Start;
    cb(entry);
  }
  if (OnStart) OnStart(entry);
}

void SkeletonAnimator::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  TrackEntryPtr old = std::move(tracks_[track]);
  tracks_[track] = nullptr;
  if (old) EndEntry(*old);
}

void SkeletonAnimator::ClearTracks() {
  for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

float SkeletonAnimator::FallAngle() const {
  if (tracks_.empty() || tracks_[0] == nullptr) return 0;
  const TrackEntry& e = *tracks_[0];
  if (e.fallDegrees() == 0) return 0;
  float t = e.animationDuration() > 0 ? std::clamp(e.trackTime() / e.animationDuration(), 0.0f, 1.0f) : 1.0f;
  // Fast at first, then slowing: a fall of 90 degrees at half its length is already at 90 * (1 -
  // 0.25) = 67.5.
  return e.fallDegrees() * (1 - (1 - t) * (1 - t));
}

TrackEntryPtr SkeletonAnimator::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[track];
}

void SkeletonAnimator::Advance(float delta) {
  const double d = static_cast<double>(delta) * timeScale_;
  for (size_t i = 0; i < tracks_.size(); ++i) {
    TrackEntryPtr e = tracks_[i];
    if (e) AdvanceEntry(e, d);
  }
}

void SkeletonAnimator::Update() { Advance(unscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void SkeletonAnimator::AdvanceEntry(const TrackEntryPtr& first, double dt) {
  TrackEntryPtr e = first;
  for (int switches = 0; e && switches < kMaxSwitchesPerStep; ++switches) {
    TrackEntry& en = *e;
    const double prev = en.trackTime_;
    const double now = prev + dt * en.timeScale_;
    en.trackTime_ = now;
    const bool fresh = !en.passedStart_;  // events at time 0 are still to come
    if (!en.started_ && now >= -kEps) {
      BeginEntry(en);
      if (!en.current_) return;
    }

    // Runs the events in (lo, hi], or [lo, hi] when inclusiveLo is set, so an event on the border
    // of two steps fires once. False means a callback took the entry off its track and the step
    // must stop.
    auto fireEvents = [&](double lo, double hi, bool inclusiveLo) {
      for (const auto& ev : en.events_) {
        const bool above = inclusiveLo ? ev.time >= lo - kEps : ev.time > lo + kEps;
        if (!above || ev.time > hi + kEps) continue;
        if (en.Event) {
          auto cb = en.Event;
          cb(en, ev);
        }
        if (OnEvent) OnEvent(en, ev);
        if (!en.current_) return false;
      }
      return true;
    };
    auto complete = [&] {
      ++en.completions_;
      if (en.Complete) {
        auto cb = en.Complete;
        cb(en);
      }
      if (OnComplete) OnComplete(en);
      return en.current_;
    };

    if (now > prev && now >= -kEps) {
      en.passedStart_ = true;
      const double d = en.duration_;
      const double from = std::max(prev, 0.0);
      if (d <= kEps) {
        if (en.loop_ || en.completions_ == 0) {
          if (!fireEvents(from, 0, true) || !complete()) return;
        }
      } else if (!en.loop_) {
        if (!fireEvents(from, std::min(now, d), fresh)) return;
        // Only a step that crosses the end completes the entry; its time runs on past the end,
        // which lets a longer queue delay run out.
        if (prev < d - kEps && now >= d - kEps && !complete()) return;
      } else {
        const int cp = static_cast<int>(std::floor(from / d + kEps));
        int cn = static_cast<int>(std::floor(now / d + kEps));
        cn = std::min(cn, cp + kMaxCyclesPerStep);
        // With d = 1, a step from 0.5 to 2.25 has cp = 0 and cn = 2: it plays (0.5, 1], completes,
        // plays [0, 1], completes, then plays [0, 0.25].
        for (int c = cp; c <= cn; ++c) {
          const double lo = c == cp ? from - c * d : 0;
          const double hi = c == cn ? now - c * d : d;
          if (!fireEvents(lo, hi, c != cp || fresh)) return;
          if (c < cn && !complete()) return;
        }
      }
    }

    TrackEntryPtr next = en.next_;
    if (!next || en.trackTime_ < next->delay_ - kEps) return;
    // The queued entry takes over; the time past its start carries into it.
    const double over = en.trackTime_ - next->delay_;
    // Undoing this entry's own scale turns the excess back into animator time: 0.25 seconds over
    // at scale 0.5 carries 0.5, which the next entry then scales by its own.
    const double carry = en.timeScale_ != 0 ? over / en.timeScale_ : 0;
    const int track = en.trackIndex_;
    EndEntry(en);
    // If an End callback cleared the track or put another entry on it, that wins and the queued
    // entry does not start.
    if (static_cast<size_t>(track) >= tracks_.size() || tracks_[track] != e) return;
    next->current_ = true;
    next->trackTime_ = 0;
    tracks_[track] = next;
    e = next;
    dt = carry;
  }
}

}  // namespace engine
