#pragma once
// The sound component: sounds by asset path in named groups, over an audio back end (no output
// until one is set). Each play gets a serial id (from 1; 0 means refused). A voice's volume is
// group volume x volume in group x its fade, or 0 when the group or the sound is muted. Fades run
// on real frame time, so they go on while game time is paused.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/AudioBackend.h"
#include "engine/app/FrameworkComponent.h"
#include "engine/app/PlaySoundParams.h"
#include "engine/app/SoundGroup.h"

namespace engine {

class SoundComponent : public FrameworkComponent {
 public:
  static constexpr float kDefaultFadeOutSeconds = 0;

  SoundComponent();
  ~SoundComponent() override;

  void SetAudioBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& audioBackend() { return *backend_; }

  bool AddSoundGroup(const std::string& name, bool avoidBeingReplacedBySamePriority = false, bool mute = false,
                     float volume = 1, int agentCount = 8);
  bool HasSoundGroup(const std::string& name) const { return GetSoundGroup(name) != nullptr; }
  SoundGroup* GetSoundGroup(const std::string& name) const;
  std::vector<SoundGroup*> GetAllSoundGroups() const;

  // 0 (logged) for an unknown group, a full group whose sounds all outrank this one, or a clip the
  // back end cannot play.
  int PlaySound(const std::string& assetPath, const std::string& groupName, const PlaySoundParams& params = {},
                std::any userData = {});
  bool StopSound(int serialId, float fadeOutSeconds = kDefaultFadeOutSeconds);
  void StopAllLoadedSounds(float fadeOutSeconds = kDefaultFadeOutSeconds);
  bool PauseSound(int serialId);
  bool ResumeSound(int serialId);
  bool IsPlaying(int serialId) const;
  // Clips load at once, so no sound is ever loading.
  bool IsLoadingSound(int) const { return false; }
  int PlayingCount(const std::string& groupName) const;
  // Current effective volume of a sound (0 when not playing).
  float GetVoiceVolume(int serialId) const;

  // All output, for the application's pause.
  void PauseAllOutput();
  void ResumeAllOutput();

  void Update() override;
  void OnDestroy() override;

  void RefreshGroup(SoundGroup* group);

 private:
  struct Voice {
    int serialId;
    int voiceId;
    std::string assetPath;
    SoundGroup* group;
    PlaySoundParams params;
    std::any userData;
    float fade = 1;
    float fadeRate = 0;  // per second, + in, - out
    bool stopAtSilence = false;
    bool paused = false;
    uint64_t order;
  };
  Voice* Find(int serialId);
  const Voice* Find(int serialId) const;
  float Effective(const Voice& v) const;
  void Apply(Voice& v);

  std::unique_ptr<AudioBackend> backend_;
  std::vector<std::unique_ptr<SoundGroup>> groups_;
  std::vector<Voice> voices_;
  int nextSerial_ = 1;
  uint64_t order_ = 0;
};

}  // namespace engine
