#pragma once
// A skeletal figure: skins from its template data (or combined at run time) and animation
// tracks. Each track plays one entry at a time, with queued entries after it; entries loop or
// stop at their end, run at their own time scale on top of the animator's, and report their
// completion and timed events. Time is the game's scaled frame time (or unscaled, when set),
// advanced in the behaviour's Update; Advance(0) re-evaluates after a track time was set.
// The figure is not posed for real: AnimationTime() of each track is what a renderer reads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonSkin.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Behaviour.h"

namespace engine {

class SkeletonAnimator : public Behaviour {
 public:
  SkeletonAnimator() = default;
  // Copies the data, skin and settings; tracks start empty.
  SkeletonAnimator(const SkeletonAnimator& o);
  std::unique_ptr<Component> Clone() const override { return std::make_unique<SkeletonAnimator>(*this); }

  // Template data; replacing it clears every track.
  void SetData(std::shared_ptr<const SkeletonData> data);
  const SkeletonData* data() const { return data_.get(); }
  bool HasAnimation(const std::string& name) const;
  // Length of the named animation in seconds; -1 when the data has none of that name.
  float AnimationDuration(const std::string& name) const;

  // A skin of the data by name; false (and a logged error) when the data has none.
  bool SetSkin(const std::string& name);
  // A skin made at run time.
  void SetSkin(const SkeletonSkin& skin);
  const SkeletonSkin& skin() const { return skin_; }
  const std::string& skinName() const { return skin_.name(); }
  // Puts every slot back to the template's pose (the stand-in only counts the calls).
  void SetSlotsToSetupPose() { ++setupPoseCount_; }
  int setupPoseCount() const { return setupPoseCount_; }

  // Plays `name` on `track` now, dropping what the track played and had queued. nullptr (and a
  // logged error) when the data has no such animation; the track is then left as it was.
  TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
  // Queues `name` after the track's last entry. delay > 0: seconds after that entry's start;
  // delay <= 0: that entry's animation length plus delay. On an empty track it starts after
  // `delay` seconds from now.
  TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  TrackEntryPtr GetCurrent(int track) const;
  // How far the figure is tipped over now, in degrees: the fall of track 0's entry, eased out
  // over its length and held at its end; 0 while no fall plays.
  float FallAngle() const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  // Speed of every track.
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  bool unscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Moves every track on by `delta` seconds (times the animator's time scale).
  void Advance(float delta);
  void Update() override;

  // Run for every entry, after the entry's own callback.
  TrackEntry::Callback OnStart, OnComplete, OnEnd;
  TrackEntry::EventCallback OnEvent;

 private:
  TrackEntryPtr MakeEntry(int track, const std::string& name, bool loop);
  void AdvanceEntry(const TrackEntryPtr& entry, double dt);
  void EndEntry(TrackEntry& entry);
  void BeginEntry(TrackEntry& entry);
  void EnsureTrack(int track);

  std::shared_ptr<const SkeletonData> data_;
  SkeletonSkin skin_;
  std::vector<TrackEntryPtr> tracks_;
  float timeScale_ = 1;
  bool unscaledTime_ = false;
  int sortingOrder_ = 0;
  int setupPoseCount_ = 0;
};

}  // namespace engine
