/*
 * Stores a group's mute flag and clamped volume, then has the owner reapply volumes so running
 * sounds follow at once.
 */
#include "engine/app/SoundGroup.h"

#include <algorithm>

#include "engine/app/SoundComponent.h"

namespace engine {

void SoundGroup::SetMute(bool mute) {
  mute_ = mute;
  if (owner_) owner_->RefreshGroup(this);
}

void SoundGroup::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (owner_) owner_->RefreshGroup(this);
}

}  // namespace engine
