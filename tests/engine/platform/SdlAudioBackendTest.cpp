#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/SoundComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SdlAudioBackend.h"

using namespace engine;

namespace {

TEST(SdlAudio, GeneratedTonesDifferBySoundAndFadeOut) {
  auto a = SdlAudioBackend::ToneFor("Assets/GameMain/VResources/Sounds/Click.wav");
  auto again = SdlAudioBackend::ToneFor("Assets/GameMain/VResources/Sounds/Click.wav");
  EXPECT_EQ(a, again);
  ASSERT_GT(a.size(), 1000u);
  // Some distinct tone among a handful of paths.
  float f0 = SdlAudioBackend::ToneFrequency("Sounds/1");
  bool differs = false;
  for (int i = 2; i < 8; ++i) differs |= SdlAudioBackend::ToneFrequency("Sounds/" + std::to_string(i)) != f0;
  EXPECT_TRUE(differs);
  EXPECT_GE(f0, 440.0f);
  EXPECT_LE(f0, 1760.0f);
  // Silent at the very end, audible in the middle.
  EXPECT_EQ(a[a.size() - 2], 0);
  int peak = 0;
  for (size_t i = 0; i < a.size() / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(a[i])));
  EXPECT_GT(peak, 5000);
}

TEST(SdlAudio, VoicesPlayStopAndGiveWayByPriority) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound card needed
  SdlAudioBackend audio;
  if (!audio.Open()) GTEST_SKIP() << "no audio driver";
  int loop = audio.Play("Sounds/Music", 0.5f, true, 10);
  ASSERT_GT(loop, 0);
  EXPECT_TRUE(audio.IsPlaying(loop));
  audio.SetVolume(loop, 2.0f);  // clamped, no failure
  audio.Pause(loop);
  audio.Resume(loop);
  audio.Stop(loop);
  EXPECT_FALSE(audio.IsPlaying(loop));
  audio.Stop(loop);  // twice is harmless
  EXPECT_FALSE(audio.IsPlaying(12345));

  // Fill every channel with low-priority loops; a higher one takes a channel, an equal-or-lower
  // newcomer than every voice gets none.
  std::vector<int> low;
  for (int i = 0; i < SdlAudioBackend::kChannels; ++i) low.push_back(audio.Play("Sounds/Low", 1, true, 1));
  for (int id : low) EXPECT_GT(id, 0);
  int high = audio.Play("Sounds/High", 1, true, 5);
  ASSERT_GT(high, 0);
  EXPECT_TRUE(audio.IsPlaying(high));
  int stillPlaying = 0;
  for (int id : low) stillPlaying += audio.IsPlaying(id);
  EXPECT_EQ(stillPlaying, SdlAudioBackend::kChannels - 1);
  EXPECT_EQ(audio.Play("Sounds/Lower", 1, true, 0), 0);
  audio.PauseAll();
  audio.ResumeAll();
  audio.Close();
  EXPECT_EQ(audio.Play("Sounds/Low", 1, false, 1), 0);
}

TEST(SdlAudio, TheSoundComponentPlaysThroughIt) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Engine eng;
  auto out = std::make_unique<SdlAudioBackend>();
  if (!out->Open()) GTEST_SKIP() << "no audio driver";
  auto* sound = GameObject::Create("Sound")->AddComponent<SoundComponent>();
  sound->SetAudioBackend(std::move(out));
  ASSERT_TRUE(sound->AddSoundGroup("Effect"));
  int id = sound->PlaySound("Assets/GameMain/VResources/Sounds/NoSuchFile.wav", "Effect");
  ASSERT_GT(id, 0);  // a generated tone stands in for the missing file
  EXPECT_TRUE(sound->IsPlaying(id));
  EXPECT_TRUE(sound->StopSound(id));
  EXPECT_FALSE(sound->IsPlaying(id));
}

}  // namespace
