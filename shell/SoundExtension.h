#pragma once
// Music and sounds by sound id. The id's SoundInfo row gives the clip, its volume within the
// group, whether it is music or an effect, and whether an effect loops. One music track plays at a
// time; a group whose stored mute flag is set plays nothing; mute flags and volumes are stored in
// the settings store as they change.
#include <any>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "shell/SoundID.h"

namespace engine {
class SoundComponent;
class SoundGroup;
}  // namespace engine

namespace Vorn::Main {

class VornSoundInfo;

class SoundExtension {
 public:
  static constexpr const char* MusicGroupName = "Music";
  static constexpr const char* SoundGroupName = "Sound";
  static constexpr const char* UISoundGroupName = "UISound";
  static constexpr const char* SoundGroupMuted = "Setting.{0}Muted";
  static constexpr const char* SoundGroupVolume = "Setting.{0}Volume";
  static constexpr float FadeVolumeDuration = 1.0f;
  static constexpr int MusicPriority = 64;

  static inline std::optional<int> sMusicSerialId;
  static inline int sMusicInfoId = 0;
  static inline std::vector<engine::SoundGroup*> sGroups;

  // Forgets the current music, the cached groups and the row map (a new scene, and tests).
  static void Reset();

  static VornSoundInfo* GetSoundInfoById(int soundId);

  // By the row's type: an effect plays in "Sound" (looping as the row says), music through PlayMusic.
  static std::optional<int> PlaySound(engine::SoundComponent* soundComponent, int soundId);
  static std::optional<int> PlaySound(engine::SoundComponent* soundComponent, SoundID soundId) {
    return PlaySound(soundComponent, static_cast<int>(soundId));
  }
  static std::optional<int> PlayMusic(engine::SoundComponent* soundComponent, int musicId, std::any userData = {});
  static std::optional<int> RestPlayMusic(engine::SoundComponent* soundComponent, std::any userData = {});
  static void StopMusic(engine::SoundComponent* soundComponent);
  static bool IsPlayingMusic(engine::SoundComponent* soundComponent);
  // Pauses the music and silences every group, remembering each group's volume.
  static void PauseMusic(engine::SoundComponent* soundComponent);
  // Gives every group silenced by PauseMusic its volume back and restarts the paused music.
  static void ResumeSound(engine::SoundComponent* soundComponent);

  static std::optional<int> PlaySoundById(engine::SoundComponent* soundComponent, int soundId, bool isLoop,
                                          const std::string& groupName, std::any userData = {});
  static std::optional<int> PlayUISound(engine::SoundComponent* soundComponent, int soundId, bool isLoop = false,
                                        std::any userData = {});
  static std::optional<int> PlaySpecialSound(engine::SoundComponent* soundComponent, const std::string& assetName,
                                             float pitch, float volume, bool isLoop);
  // Stops the sound of `serialId` when it has a value and clears it; false otherwise.
  static bool StopSound(engine::SoundComponent* soundComponent, std::optional<int>& serialId);

  static bool IsMuted(engine::SoundComponent* soundComponent, const std::string& soundGroupName);
  static void Mute(engine::SoundComponent* soundComponent, const std::string& soundGroupName, bool mute);
  static float GetVolume(engine::SoundComponent* soundComponent, const std::string& soundGroupName);
  static void SetVolume(engine::SoundComponent* soundComponent, const std::string& soundGroupName, float volume);

 private:
  static engine::SoundGroup* ValidGroup(engine::SoundComponent* soundComponent, const std::string& soundGroupName);
  static std::string SoundAsset(const std::string& assetName);

  static inline std::optional<std::unordered_map<int, VornSoundInfo*>> dicSoundInfo;
  // Each group's volume when PauseMusic silenced it; empty when no pause is pending.
  static inline std::unordered_map<engine::SoundGroup*, float> sPausedVolumes;
};

}  // namespace Vorn::Main
