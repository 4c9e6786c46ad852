/*
 * Plays animations on the tracks of a skeleton animator and checks completion, events, looping,
 * queueing, skins and the answer to unknown names. SetAnimation and AddAnimation return entries,
 * which the tests keep in order to hang callbacks on them, scale them or read their time, while
 * engine steps move the tracks forward. At 60 steps a second several tests stop just short of a
 * boundary and then step onto or past it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

SkeletonData::Event Ev(const std::string& name, float time) {
  SkeletonData::Event e;
  e.name = name;
  e.time = time;
  return e;
}

// A cowboy-like figure as a template builder would set it up.
std::shared_ptr<SkeletonData> FigureData() {
  auto d = std::make_shared<SkeletonData>();
  d->AddAnimation("idle", 1.0f);
  d->AddAnimation("hit", 0.5f, {Ev("shot", 0.1f)});
  d->AddAnimation("hit2", 0.5f);
  // land sits exactly at the clip's full length, so it shows that an event there is still
  // reported, and before the completion.
  d->AddAnimation("die", 0.8f, {Ev("fall", 0.4f), Ev("land", 0.8f)});
  for (const char* s : {"cowboy1", "cowboy2", "warrior", "arrow/arrow1", "arrow/arrow2"}) d->AddSkin(s);
  return d;
}

struct Skeletons : ::testing::Test {
  Engine engine;
  GameObject* obj = GameObject::Create("Figure");
  SkeletonAnimator* anim = obj->AddComponent<SkeletonAnimator>();
  std::vector<std::string> log;
  void SetUp() override { anim->SetData(FigureData()); }
};

TEST_F(Skeletons, CompletionAfterTheTemplateLengthOnGameTime) {
  auto die = anim->SetAnimation(0, "die", false);
  ASSERT_TRUE(die);
  int completions = 0;
  die->Complete = [&](TrackEntry& e) {
    ++completions;
    log.push_back("complete " + e.animationName());
  };
  die->Event = [&](TrackEntry&, const SkeletonData::Event& ev) { log.push_back(ev.name); };
  engine.StepFrames(47);  // 0.783 s
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"fall"}));
  engine.Step();  // 0.8 s
  EXPECT_EQ(log, (std::vector<std::string>{"fall", "land", "complete die"}));
  // A pause holds the figure; the entry stays at its end afterwards and completes only once.
  Time::SetTimeScale(0);
  engine.StepFrames(60);
  // The time scale is static and not part of the fixture, so it has to go back to 1 before the
  // frames that should count.
  Time::SetTimeScale(1);
  engine.StepFrames(120);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(die->AnimationTime(), 0.8f);
  EXPECT_TRUE(die->IsCurrent());
}

TEST_F(Skeletons, LoopsCompleteEveryCycleAtTheirTimeScale) {
  auto idle = anim->SetAnimation(0, "idle", true);
  idle->SetTimeScale(2);
  int completions = 0;
  anim->OnComplete = [&](TrackEntry&) { ++completions; };
  // Two seconds at double speed cover four cycles of 1 s, and each one completes once.
  engine.StepSeconds(2.0);
  EXPECT_EQ(completions, 4);
  anim->SetTimeScale(0.5f);  // the animator's scale multiplies the entry's
  // 0.5 times 2 is normal speed, so two more seconds add two cycles and the count reaches six.
  engine.StepSeconds(2.0);
  EXPECT_EQ(completions, 6);
}

TEST_F(Skeletons, QueuedEntriesFollowAtTheirDelay) {
  // Shot: "hit" once, "idle" looping 0.4 s after the shot started.
  anim->SetAnimation(0, "hit", false);
  // 0.4 s is 24 frames, so idle cuts hit off before its own 0.5 s are over.
  auto idle = anim->AddAnimation(0, "idle", true, 0.4f);
  // Set after SetAnimation and still told about hit, because the start is reported while a frame
  // runs and not inside the call.
  anim->OnStart = [&](TrackEntry& e) { log.push_back("start " + e.animationName()); };
  anim->OnEnd = [&](TrackEntry& e) { log.push_back("end " + e.animationName()); };
  engine.StepFrames(23);
  EXPECT_EQ(anim->GetCurrent(0)->animationName(), "hit");
  engine.Step();
  EXPECT_EQ(anim->GetCurrent(0), idle);
  EXPECT_EQ(log, (std::vector<std::string>{"start hit", "end hit", "start idle"}));

  // Slap: each after the previous one's end (delay 0) on another track.
  log.clear();
  anim->SetAnimation(1, "hit", false);
  anim->AddAnimation(1, "hit2", false, 0);
  anim->AddAnimation(1, "idle", true, 0);
  // hit takes frames 1 to 30 and hit2 frames 31 to 60, so the three checks fall after frames 29,
  // 59 and 61.
  engine.StepFrames(29);
  EXPECT_EQ(anim->GetCurrent(1)->animationName(), "hit");
  engine.StepFrames(30);
  EXPECT_EQ(anim->GetCurrent(1)->animationName(), "hit2");
  engine.StepFrames(2);
  EXPECT_EQ(anim->GetCurrent(1)->animationName(), "idle");
  EXPECT_EQ(anim->GetCurrent(0), idle);  // the other track went on by itself

  // On an empty track the delay counts from now.
  auto late = anim->AddAnimation(2, "hit", false, 0.5f);
  engine.StepFrames(29);
  EXPECT_FALSE(late->IsComplete());
  EXPECT_EQ(late->AnimationTime(), 0.0f);
  // This makes 60 frames since the call: 30 of delay and the 30 that hit itself takes.
  engine.StepFrames(31);
  EXPECT_TRUE(late->IsComplete());
}

TEST_F(Skeletons, CompletionHandlerMayStartTheNextAnimation) {
  auto hit = anim->SetAnimation(0, "hit", false);
  // Replaces the current entry while its own completion is being reported, so the track has to
  // cope with changing under the callback.
  hit->Complete = [&](TrackEntry&) { anim->SetAnimation(0, "idle", true); };
  engine.StepFrames(30);
  EXPECT_EQ(anim->GetCurrent(0)->animationName(), "idle");
  EXPECT_FALSE(hit->IsCurrent());
  engine.StepFrames(30);
  // idle begins at zero in the frame that completes hit. One extra frame would add about 0.017 s,
  // far more than the tolerance allows.
  EXPECT_NEAR(anim->GetCurrent(0)->AnimationTime(), 0.5f, 1e-4f);
}

TEST_F(Skeletons, FrozenTrackFollowsTheTimeItIsGiven) {
  auto idle = anim->SetAnimation(0, "idle", false);
  idle->SetTimeScale(0);
  // With a time scale of 0 the frames add nothing, so the entry shows exactly the time set here.
  idle->SetTrackTime(0.25f);
  anim->Advance(0);
  engine.StepFrames(60);
  EXPECT_FLOAT_EQ(idle->AnimationTime(), 0.25f);
  idle->SetTrackTime(5.0f);  // held at the end of a non-looping animation
  EXPECT_FLOAT_EQ(idle->AnimationTime(), 1.0f);
  // Setting a time past the end clamps what is read, but does not by itself complete the entry.
  EXPECT_FALSE(idle->IsComplete());
}

TEST_F(Skeletons, SkinsByNameAndCombined) {
  EXPECT_TRUE(anim->SetSkin("cowboy2"));
  EXPECT_EQ(anim->skinName(), "cowboy2");
  EXPECT_FALSE(anim->SetSkin("cowboy9"));  // logged; the skin stays
  EXPECT_EQ(anim->skinName(), "cowboy2");

  SkeletonSkin combined("Skin");
  // The result of FindSkin is dereferenced, so each part must name a skin of the data. warrior
  // comes twice to show that a repeat is kept once, at its first place.
  for (const char* part : {"warrior", "arrow/arrow2", "warrior"}) combined.AddSkin(*anim->data()->FindSkin(part));
  anim->SetSkin(combined);
  anim->SetSlotsToSetupPose();
  EXPECT_EQ(anim->skin().parts(), (std::vector<std::string>{"warrior", "arrow/arrow2"}));
  EXPECT_TRUE(anim->skin().Has("arrow/arrow2"));
}

TEST_F(Skeletons, UnknownAnimationsAndTracksLeaveTheFigureAsItWas) {
  auto idle = anim->SetAnimation(0, "idle", true);
  EXPECT_TRUE(anim->HasAnimation("die"));
  EXPECT_FALSE(anim->HasAnimation("dance"));
  EXPECT_FLOAT_EQ(anim->AnimationDuration("hit"), 0.5f);
  // An unknown name gives -1, which no real length can be.
  EXPECT_FLOAT_EQ(anim->AnimationDuration("dance"), -1.0f);
  EXPECT_EQ(anim->SetAnimation(0, "dance", false), nullptr);
  EXPECT_EQ(anim->AddAnimation(-1, "idle", false, 0), nullptr);
  EXPECT_EQ(anim->GetCurrent(0), idle);
  EXPECT_EQ(anim->GetCurrent(7), nullptr);
  anim->ClearTracks();
  EXPECT_EQ(anim->GetCurrent(0), nullptr);
  EXPECT_FALSE(idle->IsCurrent());
  engine.StepFrames(5);  // a kept entry of a cleared track is still safe to read
  EXPECT_EQ(idle->animationName(), "idle");
}

}  // namespace
