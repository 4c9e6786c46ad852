#pragma once
// An audio back end without output. It keeps each voice's state so tests can read what would be
// heard; a voice plays until stopped, or until Finish() ends it as a clip would.
#include <map>
#include <string>

#include "engine/app/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  struct Voice {
    std::string assetPath;
    float volume = 1;
    bool loop = false;
    int priority = 0;
    bool paused = false;
  };

  int Play(const std::string& assetPath, float volume, bool loop, int priority) override;
  void Stop(int voiceId) override { voices_.erase(voiceId); }
  void SetVolume(int voiceId, float volume) override;
  void Pause(int voiceId) override;
  void Resume(int voiceId) override;
  bool IsPlaying(int voiceId) const override { return voices_.count(voiceId) != 0; }
  void PauseAll() override { allPaused_ = true; }
  void ResumeAll() override { allPaused_ = false; }

  // Ends a voice as if its clip had played out.
  void Finish(int voiceId) { voices_.erase(voiceId); }
  const Voice* GetVoice(int voiceId) const;
  const std::map<int, Voice>& voices() const { return voices_; }
  bool allPaused() const { return allPaused_; }

 private:
  std::map<int, Voice> voices_;
  int nextId_ = 1;
  bool allPaused_ = false;
};

}  // namespace engine
