#include <gtest/gtest.h>

#include "engine/app/NullAudioBackend.h"
#include "engine/app/SoundComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sound = GameObject::Create("Framework")->AddComponent<SoundComponent>();
    auto b = std::make_unique<NullAudioBackend>();
    audio = b.get();
    sound->SetAudioBackend(std::move(b));
    sound->AddSoundGroup("Music", false, false, 0.5f, 1);
    sound->AddSoundGroup("Sound", true, false, 1, 2);
  }
  void TearDown() override { eng.DestroyAllObjects(); }
  const NullAudioBackend::Voice* VoiceOf(int serial) {
    // Serial ids and voice ids are handed out in the same order in these tests.
    return audio->GetVoice(serial);
  }
  Engine eng;
  SoundComponent* sound = nullptr;
  NullAudioBackend* audio = nullptr;
};

TEST_F(SoundTest, GroupVolumeMuteAndFadesReachTheBackend) {
  PlaySoundParams music;
  music.loop = true;
  music.priority = 64;
  music.volumeInSoundGroup = 0.8f;
  music.fadeInSeconds = 1;
  int m = sound->PlaySound("Assets/GameMain/VResources/Sounds/Theme.ogg", "Music", music);
  ASSERT_GT(m, 0);
  EXPECT_FLOAT_EQ(VoiceOf(m)->volume, 0.0f);  // fading in
  EXPECT_TRUE(VoiceOf(m)->loop);
  eng.StepSeconds(0.5);
  EXPECT_NEAR(VoiceOf(m)->volume, 0.5f * 0.8f * 0.5f, 0.02f);
  eng.StepSeconds(1);
  EXPECT_FLOAT_EQ(VoiceOf(m)->volume, 0.4f);
  sound->GetSoundGroup("Music")->SetMute(true);
  EXPECT_FLOAT_EQ(VoiceOf(m)->volume, 0.0f);
  sound->GetSoundGroup("Music")->SetMute(false);
  sound->GetSoundGroup("Music")->SetVolume(1);
  EXPECT_FLOAT_EQ(VoiceOf(m)->volume, 0.8f);

  // A stop with fade-out goes on while game time is paused, then ends the voice.
  eng.time().timeScale = 0;
  EXPECT_TRUE(sound->StopSound(m, 0.5f));
  EXPECT_TRUE(sound->IsPlaying(m));
  eng.StepSeconds(0.6);
  EXPECT_FALSE(sound->IsPlaying(m));
  EXPECT_EQ(VoiceOf(m), nullptr);
  EXPECT_FALSE(sound->StopSound(m));
}

TEST_F(SoundTest, FullGroupReplacesOnlyWhatTheNewSoundOutranks) {
  PlaySoundParams low, high;
  high.priority = 5;
  int a = sound->PlaySound("a.ogg", "Sound", low);
  int b = sound->PlaySound("b.ogg", "Sound", low);
  // Same priority in a group that avoids replacement by same priority: refused.
  EXPECT_EQ(sound->PlaySound("c.ogg", "Sound", low), 0);
  int d = sound->PlaySound("d.ogg", "Sound", high);
  ASSERT_GT(d, 0);
  EXPECT_FALSE(sound->IsPlaying(a));  // the oldest of the lowest went
  EXPECT_TRUE(sound->IsPlaying(b));
  EXPECT_EQ(sound->PlaySound("e.ogg", "NoGroup"), 0);
  // A clip that has played out frees its agent.
  audio->Finish(audio->voices().rbegin()->first);
  eng.Step();
  EXPECT_FALSE(sound->IsPlaying(d));
  EXPECT_GT(sound->PlaySound("f.ogg", "Sound", low), 0);
  sound->PauseAllOutput();
  EXPECT_TRUE(audio->allPaused());
  sound->ResumeAllOutput();
  EXPECT_FALSE(audio->allPaused());
}

}  // namespace
