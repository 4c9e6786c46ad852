#pragma once
// One animation played on a track of a SkeletonAnimator. Callers may keep the shared pointer; an
// entry that was replaced or cleared stays valid and simply no longer plays.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

class TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class TrackEntry {
 public:
  using Callback = std::function<void(TrackEntry&)>;
  using EventCallback = std::function<void(TrackEntry&, const SkeletonData::Event&)>;

  TrackEntry(int trackIndex, const SkeletonData::Animation& animation, bool loop);

  int trackIndex() const { return trackIndex_; }
  const std::string& animationName() const { return animationName_; }
  float animationDuration() const { return duration_; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // Speed of this entry on top of the animator's; 0 freezes it.
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  // Seconds since the entry began (negative while a queued entry waits for its delay).
  float trackTime() const { return static_cast<float>(trackTime_); }
  // The animation's fall (SkeletonData::Animation::fallDegrees).
  float fallDegrees() const { return fallDegrees_; }
  // Sets the time without running events or completion (scrubbing a frozen entry).
  void SetTrackTime(float seconds);
  // The time within the animation: wrapped when looping, held at the end otherwise.
  float AnimationTime() const;
  // For a queued entry: seconds after the previous entry's start at which this one begins.
  float delay() const { return static_cast<float>(delay_); }
  bool IsComplete() const { return completions_ > 0; }
  // Whether the entry is the one playing on its track now.
  bool IsCurrent() const { return current_; }

  // Runs when the animation reaches its end (every loop when looping).
  Callback Complete;
  // Runs when the entry begins playing and when it stops (replaced, cleared or followed).
  Callback Start, End;
  // Runs for each timed event of the animation that the entry plays through.
  EventCallback Event;

 private:
  friend class SkeletonAnimator;

  int trackIndex_;
  std::string animationName_;
  std::vector<SkeletonData::Event> events_;
  float duration_;
  float fallDegrees_;
  bool loop_;
  float timeScale_ = 1;
  double trackTime_ = 0;
  double delay_ = 0;
  int completions_ = 0;
  bool started_ = false;
  bool passedStart_ = false;
  bool current_ = false;
  TrackEntryPtr next_;
};

}  // namespace engine
