/*
 * Runs composed tweens through a live Engine and checks the order of their callbacks, the values
 * they leave and when they stop being active. The fixture owns the engine and one log; its helpers
 * build callbacks and tweens that write to that log, so a whole run is compared as one vector.
 * Expected values count a default frame as 1/60 s, so 30 frames are half a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

struct Sequences : ::testing::Test {
  Engine engine;
  std::vector<std::string> log;
  // The text is captured by copy because the callback runs long after the argument has gone;
  // `this` ties it to the fixture's life.
  TweenCallback Note(const std::string& s) {
    return [this, s] { log.push_back(s); };
  }
  // A float tween from 0 to 1 over `seconds`, linear, that notes its completion.
  TweenPtr Step(float& v, float seconds, const std::string& name) {
    // The variable is captured by reference, so it must outlive every engine step that can still
    // run the tween.
    return Tweens::To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, seconds)
        ->SetEase(Ease::Linear)
        ->OnComplete(Note(name));
  }
};

TEST_F(Sequences, CompletionsRunInTimeOrderAtEveryStepSize) {
  // At 1/60 events mostly fall in separate frames, 0.4 puts several into one, and 5.0 is longer
  // than the whole sequence; the order must not depend on that.
  for (double frame : {1.0 / 60, 0.4, 5.0}) {
    SCOPED_TRACE(frame);
    log.clear();
    float a = 0, b = 0, c = 0, d = 0;
    auto seq = Tweens::NewSequence();
    seq->Append(Step(a, 0.5f, "a"))
        ->Append(Step(b, 0.5f, "b"))
        ->Join(Step(c, 0.25f, "c"))         // alongside b, ends first
        ->AppendCallback(Note("callback"))  // at 1.0, after b, which ends there too
        ->Insert(0.1f, Step(d, 0.2f, "d"))  // ends at 0.3, before a
        ->InsertCallback(0.0f, Note("start"))
        ->OnComplete(Note("sequence"));
    // Step a fills 0 to 0.5 and b 0.5 to 1.0; c and the inserted items end earlier, so they add
    // nothing.
    EXPECT_FLOAT_EQ(seq->Duration(), 1.0f);
    // The cap of 200 steps keeps a sequence that fails to end from hanging the test; the finest
    // step needs about 60.
    for (int i = 0; i < 200 && seq->IsActive(); ++i) engine.Step(frame);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "d", "a", "c", "b", "callback", "sequence"}));
    EXPECT_EQ(a + b + c + d, 4.0f);
  }
}

TEST_F(Sequences, AppendedStepsStartFromWhatTheEarlierOnesLeft) {
  GameObject* badge = GameObject::Create("Badge");
  Transform* t = badge->transform();
  auto seq = Tweens::NewSequence();
  seq->Append(Tweens::Scale(t, 1.5f, 0.1f)->SetEase(Ease::Linear))
      ->Append(Tweens::Scale(t, 1.0f, 0.1f)->SetEase(Ease::Linear))
      ->AppendInterval(0.3f)
      ->Append(Tweens::LocalMoveX(t, 4.0f, 0.2f)->SetEase(Ease::Linear));
  EXPECT_FLOAT_EQ(seq->Duration(), 0.7f);
  engine.StepFrames(6);
  EXPECT_NEAR(t->localScale().x, 1.5f, 1e-5f);
  engine.StepFrames(3);
  // Nine frames are 0.15 s, halfway through the second scale. A start value read while building
  // would be 1, and the scale would not be 1.25.
  EXPECT_NEAR(t->localScale().x, 1.25f, 1e-5f);  // from 1.5 back towards 1
  // Three frames finish the second scale, 18 pass the interval, and 6 cover half of the move: 4 *
  // 0.5 = 2.
  engine.StepFrames(3 + 18 + 6);
  EXPECT_NEAR(t->localPosition().x, 2.0f, 1e-4f);
  engine.StepFrames(6);
  EXPECT_FALSE(seq->IsActive());
  EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
  EXPECT_FLOAT_EQ(t->localPosition().x, 4.0f);
}

TEST_F(Sequences, PulseLoopingBackAndForthForEver) {
  GameObject* bomb = GameObject::Create("Bomb");
  Transform* t = bomb->transform();
  auto pulse = Tweens::NewSequence();
  pulse->Append(Tweens::Scale(t, 0.6f, 0.6f)->SetEase(Ease::Linear))->SetLoops(-1, LoopType::Yoyo);
  engine.StepFrames(18);
  EXPECT_NEAR(t->localScale().x, 0.8f, 1e-4f);
  engine.StepFrames(18);
  EXPECT_NEAR(t->localScale().x, 0.6f, 1e-4f);
  engine.StepFrames(18);
  EXPECT_NEAR(t->localScale().x, 0.8f, 1e-4f);  // growing back
  // 18 frames grow back to 1 and 36 shrink again to 0.6.
  engine.StepFrames(18 + 36);
  EXPECT_NEAR(t->localScale().x, 0.6f, 1e-4f);
  EXPECT_TRUE(pulse->IsActive());
  pulse->Kill();
  EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
}

TEST_F(Sequences, RestartLoopsRewindEveryStep) {
  float a = 0, b = 0;
  int callbacks = 0;
  auto seq = Tweens::NewSequence();
  seq->Append(Step(a, 0.5f, "a"))->Append(Step(b, 0.5f, "b"))->AppendCallback([&] { ++callbacks; });
  seq->SetLoops(2, LoopType::Restart);
  // 75 frames are 1.25 s, so a is halfway again while b must be back at 0, not left at 1.
  engine.StepFrames(75);  // a quarter into the second loop
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_EQ(b, 0.0f);
  engine.StepFrames(45);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "b"}));
  EXPECT_EQ(callbacks, 2);
}

TEST_F(Sequences, KillWithCompletionRunsTheRestInOrder) {
  float a = 0, b = 0, inner = 0;
  auto nested = Sequence::Make();
  nested->Append(Step(inner, 0.5f, "inner"));
  auto seq = Tweens::NewSequence();
  seq->Append(Step(a, 0.5f, "a"))->Append(nested)->AppendCallback(Note("callback"))->Append(Step(b, 0.5f, "b"));
  seq->OnComplete(Note("sequence"))->OnKill(Note("kill"));
  engine.StepFrames(10);
  // Only a has begun; the nested sequence and b have not, yet each is brought to its end value and
  // notes its completion.
  seq->Kill(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "inner", "callback", "b", "sequence", "kill"}));
  EXPECT_EQ(a + b + inner, 3.0f);

  log.clear();
  float c = 0;
  auto other = Tweens::NewSequence();
  other->Append(Step(c, 0.5f, "c"))->AppendCallback(Note("never"))->OnKill(Note("killed"));
  engine.StepFrames(15);
  // A plain kill leaves c at 15/30 = 0.5 and drops both its completion and the later callback.
  other->Kill();
  engine.StepFrames(60);
  EXPECT_EQ(log, (std::vector<std::string>{"killed"}));
  EXPECT_NEAR(c, 0.5f, 1e-4f);
}

TEST_F(Sequences, NestedTweensDoNotRunOnTheirOwnAndCannotJoinTwice) {
  float a = 0;
  TweenPtr step = Step(a, 0.5f, "a");
  auto seq = Tweens::NewSequence();
  seq->AppendInterval(1.0f)->Append(step);
  auto second = Tweens::NewSequence();
  second->Append(step);  // refused: already in a sequence
  EXPECT_FLOAT_EQ(second->Duration(), 0.0f);
  EXPECT_EQ(Tweens::ActiveTweenCount(), 2);  // the two sequences
  engine.StepFrames(59);
  EXPECT_EQ(a, 0.0f);  // held until the sequence reaches it
  engine.StepFrames(31);
  EXPECT_EQ(a, 1.0f);
}

}  // namespace
