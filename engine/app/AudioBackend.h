#pragma once
// Audio output used by the sound component: voices made from clips named by asset path.
// NullAudioBackend plays nothing; a real output replaces it.
#include <string>

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend();
  // Starts the clip; returns a voice id (> 0), or 0 when it cannot be played.
  virtual int Play(const std::string& assetPath, float volume, bool loop, int priority) = 0;
  virtual void Stop(int voiceId) = 0;
  virtual void SetVolume(int voiceId, float volume) = 0;
  virtual void Pause(int voiceId) = 0;
  virtual void Resume(int voiceId) = 0;
  // False once a voice has ended by itself or was stopped.
  virtual bool IsPlaying(int voiceId) const = 0;
  // All output, for the application's pause.
  virtual void PauseAll() = 0;
  virtual void ResumeAll() = 0;
};

}  // namespace engine
