/*
 * Keeps voices in a map by id; presence there is what counts as playing, so a paused voice still
 * does.
 */
#include "engine/app/NullAudioBackend.h"

namespace engine {

int NullAudioBackend::Play(const std::string& assetPath, float volume, bool loop, int priority) {
  // Ids start at 1 and are not reused once a voice is erased.
  int id = nextId_++;
  voices_[id] = Voice{assetPath, volume, loop, priority, false};
  return id;
}

void NullAudioBackend::SetVolume(int voiceId, float volume) {
  auto it = voices_.find(voiceId);
  if (it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::Pause(int voiceId) {
  auto it = voices_.find(voiceId);
  if (it != voices_.end()) it->second.paused = true;
}

void NullAudioBackend::Resume(int voiceId) {
  auto it = voices_.find(voiceId);
  if (it != voices_.end()) it->second.paused = false;
}

// The pointer is valid until that voice is stopped or finished.
const NullAudioBackend::Voice* NullAudioBackend::GetVoice(int voiceId) const {
  auto it = voices_.find(voiceId);
  return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace engine
