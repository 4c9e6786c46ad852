/*
 * Plays, stops, pauses and mutes game sounds through a sound component passed in by the caller.
 * Numeric ids are looked up in a cached index of table rows, which give the asset name and volume,
 * and the component's serial id comes back as an optional. At most one music track is tracked, by
 * its serial id and its row id, in state shared by the play, stop, pause and resume methods. Mute
 * and volume changes go both to the live group and to the saved settings, and the saved mute is
 * read again before a table sound or music starts.
 */
#include "shell/SoundExtension.h"

#include "engine/app/PlaySoundParams.h"
#include "engine/app/SettingComponent.h"
#include "engine/app/SoundComponent.h"
#include "engine/app/SoundGroup.h"
#include "engine/core/Log.h"
#include "framework/AssetUtility.h"
#include "framework/GameEntryBase.h"
#include "framework/VornString.h"
#include "shell/DataTableRows.h"
#include "shell/datatable/VornSoundInfo.h"

namespace Vorn::Main {

namespace {

// The component's serial id 0 counts as no sound started, so callers test the optional and never
// hold 0 as a handle.
std::optional<int> Serial(int serialId) {
  if (serialId == 0) return std::nullopt;
  return serialId;
}

// Asks the saved setting, not the live group. Without a settings component or a stored value the
// group counts as not muted.
bool StoredMute(const std::string& groupName) {
  auto* settings = GameEntryBase::Setting;
  return settings && settings->GetBool(VornString::Format(SoundExtension::SoundGroupMuted, groupName), false);
}

}  // namespace

// Only forgets the state: a playing track is not stopped and silenced groups do not get their
// volumes back, so stop or resume first if that is wanted.
void SoundExtension::Reset() {
  sMusicSerialId.reset();
  sMusicInfoId = 0;
  sGroups.clear();
  sPausedVolumes.clear();
  dicSoundInfo.reset();
}

std::string SoundExtension::SoundAsset(const std::string& assetName) {
  return AssetUtility::GetSoundAsset(assetName, "ogg");
}

// Builds the id index on first use and keeps it until Reset. It holds pointers to the table's
// rows, not copies, so Reset must come before those rows are destroyed or replaced. If two rows
// share an id, the later one wins.
VornSoundInfo* SoundExtension::GetSoundInfoById(int soundId) {
  if (!dicSoundInfo) {
    std::vector<VornSoundInfo*> rows = DataTableRows<VornSoundInfo>::All();
    // Without the table there is nothing to map yet; a later call tries again.
    if (rows.empty()) return nullptr;
    dicSoundInfo.emplace();
    for (VornSoundInfo* row : rows) (*dicSoundInfo)[row->Id()] = row;
  }
  auto it = dicSoundInfo->find(soundId);
  return it == dicSoundInfo->end() ? nullptr : it->second;
}

// The row's Type picks the path: 2 is an effect that loops as its row says, 1 is music, which
// loops whatever the row says. Another type, or an unknown id, plays nothing.
std::optional<int> SoundExtension::PlaySound(engine::SoundComponent* soundComponent, int soundId) {
  VornSoundInfo* row = GetSoundInfoById(soundId);
  if (!row) return std::nullopt;
  if (row->Type == 2) return PlaySoundById(soundComponent, soundId, row->Loop, SoundGroupName);
  if (row->Type == 1) return PlayMusic(soundComponent, soundId);
  return std::nullopt;
}

std::optional<int> SoundExtension::PlayMusic(engine::SoundComponent* soundComponent, int musicId, std::any userData) {
  // Checked before StopMusic, so a request refused by the mute leaves the current track and its
  // remembered id untouched.
  if (StoredMute(MusicGroupName)) return std::nullopt;
  StopMusic(soundComponent);
  // Must follow StopMusic, which sets the id to 0. It is set before the lookup, so after a failed
  // start RestPlayMusic can still try the same id again.
  sMusicInfoId = musicId;
  VornSoundInfo* row = GetSoundInfoById(musicId);
  if (!row) {
    engine::Log::Warning("Can not load music '" + std::to_string(musicId) + "' from data table.");
    return std::nullopt;
  }
  if (!soundComponent) return std::nullopt;
  engine::PlaySoundParams params;
  params.priority = MusicPriority;
  params.loop = true;
  params.volumeInSoundGroup = row->Volume;
  params.fadeInSeconds = FadeVolumeDuration;
  params.spatialBlend = 0;
  sMusicSerialId =
      Serial(soundComponent->PlaySound(SoundAsset(row->AssetName), MusicGroupName, params, std::move(userData)));
  return sMusicSerialId;
}

// The id is passed by value, so it survives the clearing that StopMusic does inside PlayMusic.
std::optional<int> SoundExtension::RestPlayMusic(engine::SoundComponent* soundComponent, std::any userData) {
  return PlayMusic(soundComponent, sMusicInfoId, std::move(userData));
}

// The state is cleared even without a component. When no track is held, the early return leaves
// the remembered id alone.
void SoundExtension::StopMusic(engine::SoundComponent* soundComponent) {
  if (!sMusicSerialId) return;
  if (soundComponent) soundComponent->StopSound(*sMusicSerialId, 0);
  sMusicInfoId = 0;
  sMusicSerialId.reset();
}

// True from a successful start until StopMusic or Reset, so also while the track is paused; the
// component is not asked.
bool SoundExtension::IsPlayingMusic(engine::SoundComponent*) { return sMusicSerialId.has_value(); }

// Pauses the music track itself, but silences every group of the component, so effects go quiet
// too.
void SoundExtension::PauseMusic(engine::SoundComponent* soundComponent) {
  if (!soundComponent) return;
  if (sMusicSerialId) soundComponent->PauseSound(*sMusicSerialId);
  // The cache is taken again when it no longer matches the component's groups (a new component).
  std::vector<engine::SoundGroup*> groups = soundComponent->GetAllSoundGroups();
  if (sGroups != groups) {
    sGroups = groups;
    sPausedVolumes.clear();
  }
  for (engine::SoundGroup* group : sGroups) {
    // A second pause before the resume must not record the silenced volume as the one to restore.
    if (!sPausedVolumes.count(group)) sPausedVolumes[group] = group->Volume();
    group->SetVolume(0);
  }
}

// Volumes are restored only if the component still has the very groups that were paused; otherwise
// the cached pointers are not touched and the records are dropped. The music is started afresh
// with its fade-in and a new serial id, not continued from where it paused.
void SoundExtension::ResumeSound(engine::SoundComponent* soundComponent) {
  if (soundComponent && sGroups == soundComponent->GetAllSoundGroups()) {
    for (engine::SoundGroup* group : sGroups) {
      auto it = sPausedVolumes.find(group);
      if (it != sPausedVolumes.end()) group->SetVolume(it->second);
    }
  }
  sPausedVolumes.clear();
  if (sMusicSerialId) PlayMusic(soundComponent, sMusicInfoId);
}

std::optional<int> SoundExtension::PlaySoundById(engine::SoundComponent* soundComponent, int soundId, bool isLoop,
                                                 const std::string& groupName, std::any userData) {
  if (StoredMute(groupName)) return std::nullopt;
  VornSoundInfo* row = GetSoundInfoById(soundId);
  if (!row) {
    engine::Log::Warning("Can not load UI sound '" + std::to_string(soundId) + "' from data table.");
    return std::nullopt;
  }
  if (!soundComponent) return std::nullopt;
  engine::PlaySoundParams params;
  params.loop = isLoop;
  params.volumeInSoundGroup = row->Volume;
  params.spatialBlend = 0;
  return Serial(soundComponent->PlaySound(SoundAsset(row->AssetName), groupName, params, std::move(userData)));
}

std::optional<int> SoundExtension::PlayUISound(engine::SoundComponent* soundComponent, int soundId, bool isLoop,
                                               std::any userData) {
  return PlaySoundById(soundComponent, soundId, isLoop, UISoundGroupName, std::move(userData));
}

// Takes the asset name directly, so no table row is needed and the caller sets pitch, volume and
// looping. The saved mute is not consulted.
std::optional<int> SoundExtension::PlaySpecialSound(engine::SoundComponent* soundComponent,
                                                    const std::string& assetName, float pitch, float volume,
                                                    bool isLoop) {
  if (!soundComponent) return std::nullopt;
  engine::PlaySoundParams params;
  params.priority = 0;
  params.volumeInSoundGroup = volume;
  params.pitch = pitch;
  params.loop = isLoop;
  params.spatialBlend = 0;
  return Serial(soundComponent->PlaySound(SoundAsset(assetName), SoundGroupName, params));
}

// Clears the caller's id whether or not the component stopped anything, so a second call with the
// same variable returns false.
bool SoundExtension::StopSound(engine::SoundComponent* soundComponent, std::optional<int>& serialId) {
  if (!serialId) return false;
  bool stopped = soundComponent && soundComponent->StopSound(*serialId);
  serialId.reset();
  return stopped;
}

engine::SoundGroup* SoundExtension::ValidGroup(engine::SoundComponent* soundComponent,
                                               const std::string& soundGroupName) {
  if (soundGroupName.empty()) {
    engine::Log::Warning("Sound group is invalid.");
    return nullptr;
  }
  engine::SoundGroup* group = soundComponent ? soundComponent->GetSoundGroup(soundGroupName) : nullptr;
  if (!group) engine::Log::Warning("Sound group '" + soundGroupName + "' is invalid.");
  return group;
}

// An unknown group or a missing component reads as muted.
bool SoundExtension::IsMuted(engine::SoundComponent* soundComponent, const std::string& soundGroupName) {
  engine::SoundGroup* group = ValidGroup(soundComponent, soundGroupName);
  return group ? group->Mute() : true;
}

void SoundExtension::Mute(engine::SoundComponent* soundComponent, const std::string& soundGroupName, bool mute) {
  engine::SoundGroup* group = ValidGroup(soundComponent, soundGroupName);
  if (!group) return;
  group->SetMute(mute);
  if (auto* settings = GameEntryBase::Setting) {
    settings->SetBool(VornString::Format(SoundGroupMuted, soundGroupName), mute);
    settings->Save();
  }
}

float SoundExtension::GetVolume(engine::SoundComponent* soundComponent, const std::string& soundGroupName) {
  engine::SoundGroup* group = ValidGroup(soundComponent, soundGroupName);
  return group ? group->Volume() : 0.0f;
}

void SoundExtension::SetVolume(engine::SoundComponent* soundComponent, const std::string& soundGroupName,
                               float volume) {
  engine::SoundGroup* group = ValidGroup(soundComponent, soundGroupName);
  if (!group) return;
  group->SetVolume(volume);
  // A volume chosen while paused is the one the resume gives back.
  auto paused = sPausedVolumes.find(group);
  // Reads the volume back from the group, so the record holds what the group reports. For example,
  // a group paused at 0.8 and set to 0.5 resumes at 0.5, even if another pause silences it in
  // between.
  if (paused != sPausedVolumes.end()) paused->second = group->Volume();
  if (auto* settings = GameEntryBase::Setting) {
    settings->SetFloat(VornString::Format(SoundGroupVolume, soundGroupName), volume);
    settings->Save();
  }
}

}  // namespace Vorn::Main
