#pragma once
// Sound output through SDL2_mixer. A clip is the data file of its asset path when one exists
// (WAV or OGG); otherwise a short tone is generated for it, its pitch derived from the path, so
// every sound id is heard distinctly without any sound files. Voices play on mixer channels;
// when all are busy a new voice takes the channel of the lowest-priority voice not above it.
// Without an audio device Open fails and the caller keeps the null back end:
//   auto out = std::make_unique<SdlAudioBackend>();
//   if (out->Open()) sound.SetAudioBackend(std::move(out));
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

struct MixerLibrary;

class SdlAudioBackend : public AudioBackend {
 public:
  static constexpr int kChannels = 32;
  static constexpr int kSampleRate = 44100;

  SdlAudioBackend() = default;
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  bool Open();
  void Close();
  bool isOpen() const { return open_; }

  // Starts the clip; a voice id (> 0), or 0 when it cannot be played.
  int Play(const std::string& assetPath, float volume, bool loop, int priority) override;
  void Stop(int voiceId) override;
  void SetVolume(int voiceId, float volume) override;
  void Pause(int voiceId) override;
  void Resume(int voiceId) override;
  bool IsPlaying(int voiceId) const override;
  void PauseAll() override;
  void ResumeAll() override;

  // The stand-in tone for an asset path: 16-bit stereo samples, about 0.18 s, fading out.
  static std::vector<int16_t> ToneFor(const std::string& assetPath);
  static float ToneFrequency(const std::string& assetPath);

 private:
  struct Clip {
    Mix_Chunk* chunk = nullptr;
    std::vector<int16_t> samples;  // owns a generated tone's memory
  };
  struct Voice {
    int channel = -1;
    int priority = 0;
  };
  Clip* ClipFor(const std::string& assetPath);
  const MixerLibrary* mix_ = nullptr;  // loaded by the first Open
  int ChannelOf(int voiceId) const;

  bool open_ = false;
  std::map<std::string, std::unique_ptr<Clip>> clips_;
  std::map<int, Voice> voices_;
  std::map<int, int> channelOwner_;  // channel -> voice id
  int nextVoice_ = 1;
};

}  // namespace engine
