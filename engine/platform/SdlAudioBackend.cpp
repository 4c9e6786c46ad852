/*
 * Plays sounds through SDL2_mixer, whose functions are looked up at run time. Open must succeed
 * before Play does anything; Play then gets a cached clip, finds it a channel and returns a voice
 * id. The mixer reuses channels, so voices_ maps an id to its channel while channelOwner_ maps the
 * channel back to its present id, and ChannelOf trusts a voice only when both agree. A sound that
 * is missing or cannot be decoded is replaced by a short tone derived from its path.
 */
#include "engine/platform/SdlAudioBackend.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlLibrary.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {

namespace {
// SDL2, loaded by the first caller that needs it (see SdlLibrary); callers here run only once
// it is.
const SdlLibrary& Sdl() { return *SdlLibrary::Get(); }
}  // namespace

// The functions of SDL2_mixer used here, from the library opened with the first audio output
// (only a window plays sound, so headless runs never load it and its decoders).
struct MixerLibrary {
  // decltype takes each pointer's type from the mixer's header without calling the function or
  // needing to link against it.
  decltype(&::Mix_OpenAudio) OpenAudio;
  decltype(&::Mix_CloseAudio) CloseAudio;
  decltype(&::Mix_AllocateChannels) AllocateChannels;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW;
  decltype(&::Mix_FreeChunk) FreeChunk;
  decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&::Mix_HaltChannel) HaltChannel;
  decltype(&::Mix_Volume) Volume;
  decltype(&::Mix_Pause) Pause;
  decltype(&::Mix_Resume) Resume;
  decltype(&::Mix_Playing) Playing;
};

namespace {
// The lookup runs once, and its outcome is kept, failure included. The reason is static as well,
// so later callers get the same message.
const MixerLibrary* Mixer(std::string& error) {
  static std::string why;
  static const MixerLibrary* api = []() -> const MixerLibrary* {
    static SharedLibrary lib;
    // Static because the returned pointer refers to this table long after the lambda has ended.
    static MixerLibrary m;
    // Sdl() dereferences SdlLibrary::Get() without a test, so a mixer is only handed out once SDL2
    // itself has loaded.
    if (!SdlLibrary::Get()) {
      why = "SDL2 cannot be loaded";
      return nullptr;
    }
    bool ok =
        lib.Open({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}, why) && lib.Find(m.OpenAudio, "Mix_OpenAudio", why) &&
        lib.Find(m.CloseAudio, "Mix_CloseAudio", why) && lib.Find(m.AllocateChannels, "Mix_AllocateChannels", why) &&
        lib.Find(m.LoadWAV_RW, "Mix_LoadWAV_RW", why) && lib.Find(m.QuickLoad_RAW, "Mix_QuickLoad_RAW", why) &&
        lib.Find(m.FreeChunk, "Mix_FreeChunk", why) && lib.Find(m.PlayChannelTimed, "Mix_PlayChannelTimed", why) &&
        lib.Find(m.HaltChannel, "Mix_HaltChannel", why) && lib.Find(m.Volume, "Mix_Volume", why) &&
        lib.Find(m.Pause, "Mix_Pause", why) && lib.Find(m.Resume, "Mix_Resume", why) &&
        lib.Find(m.Playing, "Mix_Playing", why);
    return ok ? &m : nullptr;
  }();
  error = why;
  return api;
}
}  // namespace

SdlAudioBackend::~SdlAudioBackend() { Close(); }

bool SdlAudioBackend::Open() {
  if (open_) return true;
  std::string error;
  mix_ = Mixer(error);
  if (!mix_) {
    Log::Warning("No audio output: the sound library SDL2_mixer cannot be loaded: " + error);
    return false;
  }
  if (Sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No audio output: ") + Sdl().GetError());
    return false;
  }
  // Signed 16-bit stereo is also the layout ToneFor produces, which matters because QuickLoad_RAW
  // plays its samples unconverted. On failure the audio subsystem started above is shut down
  // again.
  if (mix_->OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Warning(std::string("No audio output: ") + Sdl().GetError());
    Sdl().QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mix_->AllocateChannels(kChannels);
  open_ = true;
  return true;
}

void SdlAudioBackend::Close() {
  if (!open_) return;
  // Channels are silenced before the chunks they play from are freed; -1 means all of them.
  mix_->HaltChannel(-1);
  for (auto& [path, clip] : clips_)
    if (clip->chunk) mix_->FreeChunk(clip->chunk);
  // Tone chunks point into their clip's samples, so the clips go only after their chunks.
  clips_.clear();
  voices_.clear();
  channelOwner_.clear();
  mix_->CloseAudio();
  Sdl().QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

// Hashes the bytes of the path, so a sound has the same tone in each run. A remainder of 0 gives
// 440 Hz, 12 gives 880 Hz and 24, the highest, 1760 Hz.
float SdlAudioBackend::ToneFrequency(const std::string& assetPath) {
  uint32_t h = 2166136261u;
  for (unsigned char c : assetPath) {
    h ^= c;
    h *= 16777619u;
  }
  // Two octaves from A4, in semitone steps, so tones stay pleasant and distinct.
  return 440.0f * std::pow(2.0f, static_cast<float>(h % 25) / 12.0f);
}

std::vector<int16_t> SdlAudioBackend::ToneFor(const std::string& assetPath) {
  const float f = ToneFrequency(assetPath);
  // 0.18 seconds of sound; the buffer holds two samples per frame, left and right.
  const int frames = kSampleRate * 18 / 100;
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    // Rises over the first 220 frames, since a sudden start would click.
    float attack = std::min(1.0f, i / 220.0f);
    float decay = 1.0f - static_cast<float>(i) / frames;
    // The squared decay fades quickly: halfway through, the level is 0.25 * 0.35, about 0.09. The
    // factor 0.35 also keeps the peak below 11469, well within 16 bits.
    float s = std::sin(2.0f * 3.14159265f * f * t) * attack * decay * decay * 0.35f;
    int16_t v = static_cast<int16_t>(s * 32767.0f);
    out[static_cast<size_t>(i) * 2] = v;
    out[static_cast<size_t>(i) * 2 + 1] = v;
  }
  return out;
}

// The cache owns the clip, so the returned pointer stays valid until Close. A clip that got no
// chunk at all is not cached, and the next request tries again.
SdlAudioBackend::Clip* SdlAudioBackend::ClipFor(const std::string& assetPath) {
  auto it = clips_.find(assetPath);
  if (it != clips_.end()) return it->second.get();
  auto clip = std::make_unique<Clip>();
  auto& assets = AssetRegistry::Get();
  if (!assetPath.empty() && assets.DataFileExists(assetPath)) {
    // Read through the asset registry (a regular file under the size cap), then decoded from memory.
    if (auto bytes = assets.ReadBytes(assetPath); bytes && !bytes->empty()) {
      SDL_RWops* rw = Sdl().RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
      // The 1 makes the mixer close rw itself, even on failure. The sound is fully decoded here,
      // so the file's bytes may go afterwards.
      clip->chunk = rw ? mix_->LoadWAV_RW(rw, 1) : nullptr;
    }
    // An empty or unreadable file also ends up here, as its chunk was never set.
    if (!clip->chunk) Log::Warning("Cannot decode sound " + assetPath + ": " + Sdl().GetError() + "; playing a tone");
  }
  if (!clip->chunk) {
    // Kept in the clip because QuickLoad_RAW does not copy the samples, which must live as long as
    // the chunk.
    clip->samples = ToneFor(assetPath);
    clip->chunk = mix_->QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->samples.data()),
                                      static_cast<Uint32>(clip->samples.size() * sizeof(int16_t)));
  }
  if (!clip->chunk) return nullptr;
  return (clips_[assetPath] = std::move(clip)).get();
}

// Gives -1 for an unknown voice or one whose channel now belongs to another, so that an old id
// cannot change a newer sound.
int SdlAudioBackend::ChannelOf(int voiceId) const {
  auto it = voices_.find(voiceId);
  if (it == voices_.end()) return -1;
  auto owner = channelOwner_.find(it->second.channel);
  if (owner == channelOwner_.end() || owner->second != voiceId) return -1;
  return it->second.channel;
}

// Returns 0 when nothing could be played.
int SdlAudioBackend::Play(const std::string& assetPath, float volume, bool loop, int priority) {
  if (!open_) return 0;
  Clip* clip = ClipFor(assetPath);
  if (!clip) return 0;
  // Forget voices whose clips have ended.
  for (auto it = voices_.begin(); it != voices_.end();) {
    // Paused voices count as playing, so they keep their entries and can still be resumed.
    if (!IsPlaying(it->first)) {
      channelOwner_.erase(it->second.channel);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
  // The first -1 asks for any free channel and the last sets no time limit; a loop count of -1
  // repeats forever, 0 plays once.
  int channel = mix_->PlayChannelTimed(-1, clip->chunk, loop ? -1 : 0, -1);
  if (channel < 0) {
    // All busy: take the channel of the lowest-priority voice, if it is not above this one.
    int victim = 0, victimPriority = priority + 1;
    for (auto& [id, v] : voices_)
      if (v.priority < victimPriority) {
        victim = id;
        victimPriority = v.priority;
      }
    if (!victim) return 0;
    // Read before the voice's entry is erased.
    int ch = voices_[victim].channel;
    mix_->HaltChannel(ch);
    voices_.erase(victim);
    // Both records go before the new start, so if that fails no entry still claims the silenced
    // channel.
    channelOwner_.erase(ch);
    channel = mix_->PlayChannelTimed(ch, clip->chunk, loop ? -1 : 0, -1);
    if (channel < 0) return 0;
  }
  int id = nextVoice_++;
  voices_[id] = {channel, priority};
  channelOwner_[channel] = id;
  // Set for each new voice because a channel keeps the volume of its previous one. The 0.5 rounds
  // to nearest: with a maximum of 128, a volume of 0.3 gives 38.
  mix_->Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
  return id;
}

// If the channel has passed to another voice, only the record is dropped and that sound plays on.
void SdlAudioBackend::Stop(int voiceId) {
  int ch = ChannelOf(voiceId);
  if (ch >= 0) {
    mix_->HaltChannel(ch);
    channelOwner_.erase(ch);
  }
  voices_.erase(voiceId);
}

void SdlAudioBackend::SetVolume(int voiceId, float volume) {
  int ch = ChannelOf(voiceId);
  if (ch >= 0) mix_->Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

void SdlAudioBackend::Pause(int voiceId) {
  int ch = ChannelOf(voiceId);
  if (ch >= 0) mix_->Pause(ch);
}

void SdlAudioBackend::Resume(int voiceId) {
  int ch = ChannelOf(voiceId);
  if (ch >= 0) mix_->Resume(ch);
}

// The mixer reports a paused channel as playing, so this stays true during a pause.
bool SdlAudioBackend::IsPlaying(int voiceId) const {
  int ch = ChannelOf(voiceId);
  return ch >= 0 && mix_->Playing(ch) != 0;
}

void SdlAudioBackend::PauseAll() {
  if (open_) mix_->Pause(-1);
}

// Resumes all channels, including voices that were paused singly through Pause.
void SdlAudioBackend::ResumeAll() {
  if (open_) mix_->Resume(-1);
}

}  // namespace engine
