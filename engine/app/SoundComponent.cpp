/*
 * Plays sounds through an audio back end and keeps a record per live voice, tying the caller's
 * serial id to the back end's voice id. PlaySound finds the group, frees a place by priority when
 * the group is full, then starts the voice at its effective volume. Update advances the fades and
 * drops voices the back end has finished, so it has to run regularly. Group volume and mute
 * changes arrive through RefreshGroup, which pushes new volumes to that group's voices.
 */
#include "engine/app/SoundComponent.h"

#include <algorithm>

#include "engine/app/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

SoundComponent::SoundComponent() : backend_(std::make_unique<NullAudioBackend>()) {}

SoundComponent::~SoundComponent() = default;

void SoundComponent::SetAudioBackend(std::unique_ptr<AudioBackend> backend) {
  // Voice ids belong to the back end that issued them, so they are stopped there before it is
  // replaced. The groups stay.
  for (auto& v : voices_) backend_->Stop(v.voiceId);
  voices_.clear();
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

bool SoundComponent::AddSoundGroup(const std::string& name, bool avoidBeingReplacedBySamePriority, bool mute,
                                   float volume, int agentCount) {
  if (name.empty() || HasSoundGroup(name)) {
    Log::Warning("Sound group '" + name + "' is invalid or already exist.");
    return false;
  }
  // Groups are held by pointer, so the SoundGroup pointers kept in voices stay valid when this
  // vector grows.
  groups_.push_back(std::make_unique<SoundGroup>(this, name, avoidBeingReplacedBySamePriority, mute,
                                                 std::clamp(volume, 0.0f, 1.0f), agentCount));
  return true;
}

SoundGroup* SoundComponent::GetSoundGroup(const std::string& name) const {
  for (auto& g : groups_)
    if (g->Name() == name) return g.get();
  return nullptr;
}

std::vector<SoundGroup*> SoundComponent::GetAllSoundGroups() const {
  std::vector<SoundGroup*> out;
  for (auto& g : groups_) out.push_back(g.get());
  return out;
}

// The result points into voices_ and is good only until a voice is added or erased.
SoundComponent::Voice* SoundComponent::Find(int serialId) {
  for (auto& v : voices_)
    if (v.serialId == serialId) return &v;
  return nullptr;
}

const SoundComponent::Voice* SoundComponent::Find(int serialId) const {
  for (auto& v : voices_)
    if (v.serialId == serialId) return &v;
  return nullptr;
}

// Group volume 0.5, volume in group 0.8 and fade 0.5 give 0.2. The group's own volume is already
// clamped where it is set.
float SoundComponent::Effective(const Voice& v) const {
  if (v.group->Mute() || v.params.muteInSoundGroup) return 0;
  return v.group->Volume() * std::clamp(v.params.volumeInSoundGroup, 0.0f, 1.0f) * v.fade;
}

void SoundComponent::Apply(Voice& v) { backend_->SetVolume(v.voiceId, Effective(v)); }

int SoundComponent::PlaySound(const std::string& assetPath, const std::string& groupName, const PlaySoundParams& params,
                              std::any userData) {
  SoundGroup* group = GetSoundGroup(groupName);
  if (!group) {
    Log::Warning("Sound group '" + groupName + "' is not exist.");
    return 0;
  }
  // Paused and fading voices count too, since they stay in voices_ until they are erased.
  if (PlayingCount(groupName) >= group->AgentCount()) {
    // Replace the least important (then oldest) sound that this one outranks.
    Voice* victim = nullptr;
    // With priorities 3, 1, 1 started in that order, a new sound of priority 2 replaces the first
    // of the two 1s. A new sound of priority 1 does the same unless the group protects equal
    // priorities, in which case it is refused.
    for (auto& v : voices_) {
      if (v.group != group) continue;
      bool outranked = v.params.priority < params.priority ||
                       (v.params.priority == params.priority && !group->AvoidBeingReplacedBySamePriority());
      if (!outranked) continue;
      if (!victim || v.params.priority < victim->params.priority ||
          (v.params.priority == victim->params.priority && v.order < victim->order))
        victim = &v;
    }
    if (!victim) {
      Log::Warning("Sound group '" + groupName + "' has no free agent for '" + assetPath + "'.");
      return 0;
    }
    // The id is copied out because erasing moves elements, after which victim no longer points at
    // the same voice.
    int id = victim->serialId;
    backend_->Stop(victim->voiceId);
    std::erase_if(voices_, [id](const Voice& v) { return v.serialId == id; });
  }
  Voice v;
  v.serialId = nextSerial_;
  v.assetPath = assetPath;
  v.group = group;
  v.params = params;
  v.userData = std::move(userData);
  v.order = order_++;
  // Set before Play, so a fading sound starts silent. A fade-in of 2 seconds gives a rate of 0.5
  // per second.
  if (params.fadeInSeconds > 0) {
    v.fade = 0;
    v.fadeRate = 1.0f / params.fadeInSeconds;
  }
  v.voiceId = backend_->Play(assetPath, Effective(v), params.loop, params.priority);
  if (v.voiceId == 0) {
    Log::Warning("Can not play sound '" + assetPath + "'.");
    return 0;
  }
  // The serial number advances only on success, so a refused play uses none up.
  ++nextSerial_;
  voices_.push_back(std::move(v));
  return voices_.back().serialId;
}

bool SoundComponent::StopSound(int serialId, float fadeOutSeconds) {
  Voice* v = Find(serialId);
  if (!v) return false;
  // A paused voice is stopped at once, because Update does not advance fades while paused.
  // Otherwise the rate is scaled to the current fade: from 0.5 over 2 seconds it is -0.25 per
  // second. The voice still counts as playing until Update removes it.
  if (fadeOutSeconds > 0 && !v->paused) {
    v->fadeRate = -v->fade / fadeOutSeconds;
    v->stopAtSilence = true;
    return true;
  }
  backend_->Stop(v->voiceId);
  std::erase_if(voices_, [serialId](const Voice& x) { return x.serialId == serialId; });
  return true;
}

void SoundComponent::StopAllLoadedSounds(float fadeOutSeconds) {
  // The ids are collected first because StopSound can erase from voices_.
  std::vector<int> ids;
  for (auto& v : voices_) ids.push_back(v.serialId);
  for (int id : ids) StopSound(id, fadeOutSeconds);
}

bool SoundComponent::PauseSound(int serialId) {
  Voice* v = Find(serialId);
  if (!v) return false;
  v->paused = true;
  backend_->Pause(v->voiceId);
  return true;
}

bool SoundComponent::ResumeSound(int serialId) {
  Voice* v = Find(serialId);
  if (!v) return false;
  v->paused = false;
  backend_->Resume(v->voiceId);
  return true;
}

bool SoundComponent::IsPlaying(int serialId) const { return Find(serialId) != nullptr; }

int SoundComponent::PlayingCount(const std::string& groupName) const {
  int n = 0;
  for (auto& v : voices_) n += v.group->Name() == groupName;
  return n;
}

float SoundComponent::GetVoiceVolume(int serialId) const {
  const Voice* v = Find(serialId);
  return v ? Effective(*v) : 0;
}

void SoundComponent::PauseAllOutput() { backend_->PauseAll(); }
void SoundComponent::ResumeAllOutput() { backend_->ResumeAll(); }

void SoundComponent::RefreshGroup(SoundGroup* group) {
  for (auto& v : voices_)
    if (v.group == group) Apply(v);
}

void SoundComponent::Update() {
  float dt = Time::unscaledDeltaTime();
  // Ended voices are noted and erased after the loop, since erasing inside it would invalidate the
  // iteration.
  std::vector<int> ended;
  for (auto& v : voices_) {
    if (!backend_->IsPlaying(v.voiceId)) {
      ended.push_back(v.serialId);
      continue;
    }
    if (v.fadeRate == 0 || v.paused) continue;
    v.fade = std::clamp(v.fade + v.fadeRate * dt, 0.0f, 1.0f);
    // A finished fade-in clears its rate, so later frames skip this voice.
    if (v.fade >= 1 && v.fadeRate > 0) v.fadeRate = 0;
    // Silence alone is not enough to stop: a fade-in also begins at 0 and may still be there after
    // a frame of zero length.
    if (v.fade <= 0 && v.stopAtSilence) {
      ended.push_back(v.serialId);
      backend_->Stop(v.voiceId);
      continue;
    }
    Apply(v);
  }
  for (int id : ended) std::erase_if(voices_, [id](const Voice& x) { return x.serialId == id; });
}

void SoundComponent::OnDestroy() {
  for (auto& v : voices_) backend_->Stop(v.voiceId);
  voices_.clear();
}

}  // namespace engine
