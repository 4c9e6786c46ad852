/*
 * Plays, mutes, pauses and stops sounds through SoundExtension and checks the result in a sound
 * component with a null audio backend, which lists its voices without needing a device. Sound rows
 * come from a text in the code, handed over through the row source. Mute flags and volumes go to a
 * settings component whose backend counts its saves. The current music, the row source and the
 * registry are static state shared between tests, so the fixture resets them before and after each
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/MemorySettingBackend.h"
#include "engine/app/NullAudioBackend.h"
#include "engine/app/SettingComponent.h"
#include "engine/app/SoundComponent.h"
#include "engine/app/SoundGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/GameEntryBase.h"
#include "shell/DataTableRows.h"
#include "shell/SoundExtension.h"
#include "shell/datatable/VornSoundInfo.h"
#include "tests/shell/RowFixture.h"

namespace Vorn::Main {
namespace {

// Id, name, asset, volume, type (1 music, 2 effect), priority, loop.
const char* kRows =
    "\t1\tAttach\tSound/attach\t0.5\t2\t10\tFalse\n"
    "\t2\tEngine\tSound/engine\t0.8\t2\t10\tTrue\n"
    "\t3\tOdd\tSound/odd\t1\t3\t10\tFalse\n"
    "\t50\tTheme\tMusic/theme\t0.6\t1\t10\tFalse\n"
    "\t51\tBattle\tMusic/battle\t1\t1\t10\tTrue\n";

// Builds the full path a voice carries: "Sound/attach" gives
// "Assets/GameMain/VResources/Sounds/Sound/attach.ogg".
std::string Asset(const std::string& name) { return "Assets/GameMain/VResources/Sounds/" + name + ".ogg"; }

// Counts saves in an int that belongs to the fixture, because the settings component takes
// ownership of the backend. The int has to outlive it.
struct CountingSettings : engine::MemorySettingBackend {
  int* saves;
  explicit CountingSettings(int* s) : saves(s) {}
  bool Save() override {
    ++*saves;
    return true;
  }
};

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameEntryBase::ClearRegistry();
    SoundExtension::Reset();
    rows = ReadRows<VornSoundInfo>(kRows);
    // The source hands out plain pointers into rows, which must stay unchanged while the source is
    // set.
    DataTableRows<VornSoundInfo>::SetSource([this] { return Pointers(rows); });
    engine::GameObject* fw = engine::GameObject::Create("Framework");
    sound = fw->AddComponent<engine::SoundComponent>();
    auto backend = std::make_unique<engine::NullAudioBackend>();
    // The pointer is taken before the move; afterwards the sound component owns the backend, and
    // the tests only look into it.
    audio = backend.get();
    sound->SetAudioBackend(std::move(backend));
    for (const char* g : {"Music", "Sound", "UISound"}) sound->AddSoundGroup(g);
    settings = fw->AddComponent<engine::SettingComponent>();
    settings->SetBackend(std::make_unique<CountingSettings>(&saves));
    GameEntryBase::Setting = settings;
    GameEntryBase::Sound = sound;
    logId = engine::Log::Subscribe(
        [this](engine::LogLevel, const std::string& message, const std::string&) { lines.push_back(message); });
  }
  void TearDown() override {
    engine::Log::Unsubscribe(logId);
    // eng is declared first and so destroyed last, after rows, lines and saves. Removing its
    // objects here means none of them is left when those members go.
    eng.DestroyAllObjects();
    SoundExtension::Reset();
    DataTableRows<VornSoundInfo>::SetSource(nullptr);
    GameEntryBase::ClearRegistry();
  }

  bool Logged(const std::string& part) const {
    for (auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // The one voice playing the asset, or nullptr.
  const engine::NullAudioBackend::Voice* Voice(const std::string& asset) const {
    for (auto& [id, v] : audio->voices())
      if (v.assetPath == Asset(asset)) return &v;
    return nullptr;
  }
  float GroupVolume(const char* name) const { return sound->GetSoundGroup(name)->Volume(); }

  engine::Engine eng;
  std::vector<std::unique_ptr<VornSoundInfo>> rows;
  engine::SoundComponent* sound = nullptr;
  engine::NullAudioBackend* audio = nullptr;
  engine::SettingComponent* settings = nullptr;
  int saves = 0;
  std::vector<std::string> lines;
  int logId = 0;
};

TEST_F(SoundTest, PlaySoundFollowsTheRowsType) {
  auto effect = SoundExtension::PlaySound(sound, 1);
  ASSERT_TRUE(effect.has_value());
  ASSERT_NE(Voice("Sound/attach"), nullptr);
  EXPECT_FALSE(Voice("Sound/attach")->loop);
  // The volume is the 0.5 from row 1.
  EXPECT_FLOAT_EQ(sound->GetVoiceVolume(*effect), 0.5f);
  ASSERT_TRUE(SoundExtension::PlaySound(sound, 2).has_value());
  EXPECT_TRUE(Voice("Sound/engine")->loop);
  EXPECT_EQ(sound->PlayingCount("Sound"), 2);

  // Music loops whatever its row says, and fades in over one second.
  auto music = SoundExtension::PlaySound(sound, 50);
  ASSERT_TRUE(music.has_value());
  EXPECT_EQ(SoundExtension::sMusicSerialId, music);
  EXPECT_TRUE(Voice("Music/theme")->loop);
  EXPECT_EQ(sound->PlayingCount("Music"), 1);
  // After 0.5 of the one second the volume is still below the row's 0.6; after 1.1 seconds in all
  // the fade is over and it has reached 0.6.
  eng.StepSeconds(0.5);
  EXPECT_LT(sound->GetVoiceVolume(*music), 0.6f);
  eng.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(sound->GetVoiceVolume(*music), 0.6f);

  // Another type, or an id without a row, plays nothing and says nothing.
  EXPECT_FALSE(SoundExtension::PlaySound(sound, 3).has_value());
  EXPECT_FALSE(SoundExtension::PlaySound(sound, 99).has_value());
  EXPECT_TRUE(lines.empty());
}

TEST_F(SoundTest, OneMusicTrackAtATimeAndTheLastRequestIsRemembered) {
  auto theme = SoundExtension::PlayMusic(sound, 50);
  auto battle = SoundExtension::PlayMusic(sound, 51);
  // A new track stops the one before it, whose id then no longer plays.
  EXPECT_FALSE(sound->IsPlaying(*theme));
  EXPECT_TRUE(sound->IsPlaying(*battle));

  // An id without a row stops the music and is still remembered.
  EXPECT_FALSE(SoundExtension::PlayMusic(sound, 7).has_value());
  EXPECT_FALSE(sound->IsPlaying(*battle));
  EXPECT_EQ(SoundExtension::sMusicInfoId, 7);
  EXPECT_TRUE(Logged("Can not load music '7' from data table."));

  SoundExtension::PlayMusic(sound, 51);
  SoundExtension::StopMusic(sound);
  EXPECT_FALSE(SoundExtension::IsPlayingMusic(sound));
  // StopMusic sets the remembered id to 0. The restart below therefore asks for row 0, which does
  // not exist, and logs that number.
  EXPECT_EQ(SoundExtension::sMusicInfoId, 0);
  lines.clear();
  EXPECT_FALSE(SoundExtension::RestPlayMusic(sound).has_value());
  EXPECT_TRUE(Logged("Can not load music '0' from data table."));

  SoundExtension::PlayMusic(sound, 50);
  // The id is changed by hand while track 50 plays, to show that the restart follows the
  // remembered id and not the track that is playing.
  SoundExtension::sMusicInfoId = 51;
  auto restarted = SoundExtension::RestPlayMusic(sound);
  ASSERT_TRUE(restarted.has_value());
  EXPECT_NE(Voice("Music/battle"), nullptr);
}

TEST_F(SoundTest, StoredMuteFlagsHoldBackRequestsOfTheirGroup) {
  auto theme = SoundExtension::PlayMusic(sound, 50);
  // The flag's name is "Setting." followed by the group and "Muted". It is written straight to the
  // settings, so the group itself is not muted, only new requests are held back.
  settings->SetBool("Setting.MusicMuted", true);
  EXPECT_FALSE(SoundExtension::PlayMusic(sound, 51).has_value());
  EXPECT_TRUE(sound->IsPlaying(*theme)) << "a muted request leaves the playing track alone";
  // The flag is looked at before the old track is stopped or the new id remembered, so 50 stays in
  // place.
  EXPECT_EQ(SoundExtension::sMusicInfoId, 50);

  settings->SetBool("Setting.SoundMuted", true);
  EXPECT_FALSE(SoundExtension::PlaySoundById(sound, 1, false, "Sound").has_value());
  EXPECT_FALSE(SoundExtension::PlaySound(sound, 1).has_value());
  EXPECT_TRUE(SoundExtension::PlayUISound(sound, 1).has_value()) << "another group is not muted";
  EXPECT_TRUE(SoundExtension::PlaySpecialSound(sound, "Sound/special", 1.2f, 0.3f, false).has_value())
      << "special sounds ignore the stored flag";

  lines.clear();
  // An id without a row is logged here, whereas PlaySound with the same id 99 stays silent.
  EXPECT_FALSE(SoundExtension::PlayUISound(sound, 99).has_value());
  EXPECT_TRUE(Logged("Can not load UI sound '99' from data table."));
}

TEST_F(SoundTest, MuteAndVolumeAreStoredAndSavedAtOnce) {
  SoundExtension::Mute(sound, "Sound", true);
  EXPECT_TRUE(SoundExtension::IsMuted(sound, "Sound"));
  EXPECT_TRUE(settings->GetBool("Setting.SoundMuted"));
  // Each change saves once, so the count goes to 1 here and to 2 after the volume.
  EXPECT_EQ(saves, 1);
  SoundExtension::SetVolume(sound, "Music", 0.4f);
  EXPECT_FLOAT_EQ(SoundExtension::GetVolume(sound, "Music"), 0.4f);
  EXPECT_FLOAT_EQ(settings->GetFloat("Setting.MusicVolume"), 0.4f);
  EXPECT_EQ(saves, 2);

  // Invalid groups: muted, silent, and nothing stored.
  struct Case {
    const char* group;
    const char* warning;
  } cases[] = {{"", "Sound group is invalid."}, {"Voice", "Sound group 'Voice' is invalid."}};
  for (const auto& c : cases) {
    lines.clear();
    // "Voice" is not among the groups added in SetUp. Reading such a group gives muted and volume
    // 0, and writing to it only logs the warning.
    EXPECT_TRUE(SoundExtension::IsMuted(sound, c.group));
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(sound, c.group), 0.0f);
    SoundExtension::Mute(sound, c.group, true);
    SoundExtension::SetVolume(sound, c.group, 0.5f);
    EXPECT_TRUE(Logged(c.warning)) << c.group;
  }
  EXPECT_EQ(saves, 2);
  // The two stored values are the sound group's mute flag and the music volume from above.
  EXPECT_EQ(settings->Count(), 2);
}

TEST_F(SoundTest, ResumeGivesEachGroupTheVolumeItHadBeforeThePause) {
  sound->GetSoundGroup("Music")->SetVolume(0.4f);
  sound->GetSoundGroup("Sound")->SetVolume(0.7f);
  SoundExtension::ResumeSound(sound);
  EXPECT_FLOAT_EQ(GroupVolume("Music"), 0.4f) << "a resume without a pause changes nothing";

  auto theme = SoundExtension::PlayMusic(sound, 50);
  SoundExtension::PauseMusic(sound);
  // The second pause must not take the volumes, now zero, as the ones to give back; otherwise
  // Music would return to 0 instead of 0.4.
  SoundExtension::PauseMusic(sound);
  EXPECT_FLOAT_EQ(GroupVolume("Music"), 0.0f);
  // The pause silences each group, not just Music.
  EXPECT_FLOAT_EQ(GroupVolume("UISound"), 0.0f);
  // Voice 1 is the theme, the only sound started so far in this test.
  EXPECT_TRUE(audio->GetVoice(1)->paused);

  SoundExtension::ResumeSound(sound);
  EXPECT_FLOAT_EQ(GroupVolume("Music"), 0.4f);
  EXPECT_FLOAT_EQ(GroupVolume("Sound"), 0.7f);
  EXPECT_FLOAT_EQ(GroupVolume("UISound"), 1.0f);
  // The paused track starts again with its fade-in.
  ASSERT_TRUE(SoundExtension::sMusicSerialId.has_value());
  // The track gets a new id on resume, so an id kept from before the pause no longer names the
  // music.
  EXPECT_NE(*SoundExtension::sMusicSerialId, *theme);
  EXPECT_TRUE(sound->IsPlaying(*SoundExtension::sMusicSerialId));

  // A volume chosen while paused is the one given back.
  SoundExtension::PauseMusic(sound);
  // The 0.2 replaces the 0.7 remembered at the pause, while Music, left alone, returns to its 0.4.
  SoundExtension::SetVolume(sound, "Sound", 0.2f);
  SoundExtension::ResumeSound(sound);
  EXPECT_FLOAT_EQ(GroupVolume("Sound"), 0.2f);
  EXPECT_FLOAT_EQ(GroupVolume("Music"), 0.4f);
}

TEST_F(SoundTest, StopSoundClearsTheCallersId) {
  std::optional<int> id = SoundExtension::PlaySound(sound, 2);
  ASSERT_TRUE(id.has_value());
  // The number is copied first because StopSound empties id, and the check below still needs it.
  const int serial = *id;
  EXPECT_TRUE(SoundExtension::StopSound(sound, id));
  EXPECT_FALSE(id.has_value());
  EXPECT_FALSE(sound->IsPlaying(serial));
  // With an empty id there is nothing to stop, and the call returns false.
  EXPECT_FALSE(SoundExtension::StopSound(sound, id));
}

}  // namespace
}  // namespace Vorn::Main
