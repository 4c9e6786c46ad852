/*
 * Copies what an entry needs out of the animation, so playing it does not depend on the
 * SkeletonData afterwards, and turns track time into animation time.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

TrackEntry::TrackEntry(int trackIndex, const SkeletonData::Animation& animation, bool loop)
    : trackIndex_(trackIndex),
      animationName_(animation.name),
      events_(animation.events),
      duration_(animation.duration),
      fallDegrees_(animation.fallDegrees),
      loop_(loop) {}

void TrackEntry::SetTrackTime(float seconds) { trackTime_ = seconds; }

float TrackEntry::AnimationTime() const {
  if (trackTime_ <= 0) return 0;
  if (duration_ <= 0) return 0;
  // With a duration of 2, track time 5 gives 1 when looping and 2 when not.
  if (loop_) return static_cast<float>(std::fmod(trackTime_, static_cast<double>(duration_)));
  return static_cast<float>(std::min(trackTime_, static_cast<double>(duration_)));
}

}  // namespace engine
