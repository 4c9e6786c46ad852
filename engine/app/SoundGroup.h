#pragma once
// A sound group: a mute flag and a volume over all its sounds, and a number of agents (sounds it
// can play at once).
#include <string>

namespace engine {

class SoundComponent;

class SoundGroup {
 public:
  SoundGroup(SoundComponent* owner, std::string name, bool avoidBeingReplacedBySamePriority, bool mute, float volume,
             int agentCount)
      : owner_(owner),
        name_(std::move(name)),
        avoidReplaceSamePriority_(avoidBeingReplacedBySamePriority),
        mute_(mute),
        volume_(volume),
        agentCount_(agentCount < 1 ? 1 : agentCount) {}

  const std::string& Name() const { return name_; }
  bool AvoidBeingReplacedBySamePriority() const { return avoidReplaceSamePriority_; }
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  float Volume() const { return volume_; }
  // Clamped to [0, 1].
  void SetVolume(float volume);
  int AgentCount() const { return agentCount_; }

 private:
  SoundComponent* owner_;
  std::string name_;
  bool avoidReplaceSamePriority_;
  bool mute_;
  float volume_;
  int agentCount_;
};

}  // namespace engine
