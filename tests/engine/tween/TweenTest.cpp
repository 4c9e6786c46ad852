/*
 * Checks the easing curves as plain functions, then drives single tweens through an Engine and
 * compares values, callback counts and active counts after exact numbers of frames. Most tests
 * share a fixture that makes an engine and one object; tweens are started through Tweens, advance
 * only when the engine steps, and read and write through accessors or lambdas over local
 * variables. A default frame counts as 1/60 s, so 0.5 s is 30 frames. Several tests change the set
 * of tweens while a frame is running, from Update, callbacks or setters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

TEST(Eases, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by its integer values, so it covers a new curve only if that is placed between
  // these two and the values stay contiguous.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_FLOAT_EQ(EvaluateEase(static_cast<Ease>(e), 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(static_cast<Ease>(e), 1.0f), 1.0f);
    // Continuous at the ends, but for the 1/1024 step of the exponential curves.
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 1e-6f), 0.0f, 2e-3f);
    // The tolerance of 2e-3 is about twice 1/1024 (0.00098), enough to admit that step and little
    // more.
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 1 - 1e-6f), 1.0f, 2e-3f);
  }
}

TEST(Eases, ShapesInBetween) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Each value follows from the curve's formula: OutCubic at 0.5 is 1 - 0.5^3 = 0.875, OutQuint is
  // 1 - 0.5^5 = 0.96875, and InOutQuad at 0.25 is 2 * 0.25^2 = 0.125.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutCubic, 0.5f, 0.5f},
  };
  for (const auto& c : cases) EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
  // Back overshoots past the end, elastic rings around it, bounce stays within.
  float maxBack = 0, minInBack = 0, maxBounce = 0;
  // Samples 0.01 to 0.99, leaving out the ends, whose values are checked above. The peak is found
  // by sampling, hence the tolerance of 0.01 on it.
  for (int i = 1; i < 100; ++i) {
    const float t = i / 100.0f;
    maxBack = std::max(maxBack, EvaluateEase(Ease::OutBack, t));
    minInBack = std::min(minInBack, EvaluateEase(Ease::InBack, t));
    maxBounce = std::max(maxBounce, EvaluateEase(Ease::OutBounce, t));
  }
  EXPECT_NEAR(maxBack, 1.1f, 0.01f);
  EXPECT_LT(minInBack, -0.09f);
  EXPECT_LE(maxBounce, 1.0f);
  EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f), 1.0f);
}

// Members are initialised in the order they are declared, so the engine exists before Create makes
// an object, and the object before its transform is read.
struct TweenFixture : ::testing::Test {
  Engine engine;
  GameObject* obj = GameObject::Create("Obj");
  Transform* tf = obj->transform();
};

using Tweening = TweenFixture;

TEST_F(Tweening, ScaleReachesItsEndOnTheFrameItsTimeIsUp) {
  int updates = 0, completes = 0;
  Tweens::Scale(tf, 2.0f, 0.5f)->SetEase(Ease::Linear)->OnUpdate([&] { ++updates; })->OnComplete([&] { ++completes; });
  engine.StepFrames(15);
  EXPECT_NEAR(tf->localScale().x, 1.5f, 1e-4f);
  // Frame 29 is one short of 0.5 s, so the tween must still be active and not yet complete.
  engine.StepFrames(14);
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(Tweens::IsTweening(tf));
  engine.Step();
  EXPECT_EQ(completes, 1);
  // Thirty updates in thirty frames: OnUpdate also runs on the frame that completes the tween.
  EXPECT_EQ(updates, 30);
  EXPECT_EQ(tf->localScale(), Vector3(2, 2, 2));  // the end is set exactly
  EXPECT_FALSE(Tweens::IsTweening(tf));
  EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
}

// Counts its own updates and starts a move in the third. The callback stores that same counter, so
// the completion frame is measured in updates of this component, which must outlive the tween.
struct StartsTweenInUpdate : Behaviour {
  int frame = 0;
  int completedOnFrame = -1;
  void Update() override {
    if (++frame == 3)
      Tweens::LocalMove(transform(), Vector3(0, 10, 0), 0.5f)->OnComplete([this] { completedOnFrame = frame; });
  }
};

TEST_F(Tweening, TweenMadeDuringAFrameFirstMovesOnTheNext) {
  auto* b = obj->AddComponent<StartsTweenInUpdate>();
  engine.StepFrames(3);
  EXPECT_EQ(tf->localPosition().y, 0.0f);  // made in frame 3, not yet moved
  engine.StepFrames(40);
  // The 30 frames of movement are frames 4 to 33; had the tween also moved in frame 3, this would
  // be 32.
  EXPECT_EQ(b->completedOnFrame, 33);
}

// Kills the first tween and starts another, from a behaviour's Update (before the tweens run).
struct KillsAndStartsInUpdate : Behaviour {
  TweenPtr victim;
  Transform* moveNext = nullptr;
  void Update() override {
    // The victim is cleared after the first run, so later frames neither kill nor start anything.
    if (!victim) return;
    victim->Kill();
    Tweens::Kill(victim.get());  // the list is tidied at once
    victim = nullptr;
    // One tween leaves and one joins before the tweens run, so their number is the same as before
    // and a mere count could not tell the new one from the old.
    Tweens::LocalMoveX(moveNext, 10.0f, 1.0f)->SetEase(Ease::Linear);
  }
};

TEST_F(Tweening, TweensTidiedAwayDuringAFrameLeaveTheOthersOnTime) {
  GameObject* other = GameObject::Create("Other");
  GameObject* late = GameObject::Create("Late");
  auto* b = obj->AddComponent<KillsAndStartsInUpdate>();
  // Made before the other tween, so its removal happens ahead of one that still has to move in the
  // same frame.
  b->victim = Tweens::LocalMoveY(tf, 10.0f, 1.0f);
  Tweens::LocalMoveX(other->transform(), 60.0f, 1.0f)->SetEase(Ease::Linear);
  b->moveNext = late->transform();
  engine.Step();
  EXPECT_NEAR(other->transform()->localPosition().x, 1.0f, 1e-4f);  // moved in this frame all the same
  EXPECT_EQ(late->transform()->localPosition().x, 0.0f);            // made in this frame: not yet
  EXPECT_EQ(tf->localPosition().y, 0.0f);
  engine.Step();
  EXPECT_NEAR(other->transform()->localPosition().x, 2.0f, 1e-4f);
  // The late tween has had one frame of movement: 10 units over 60 frames gives 10/60.
  EXPECT_NEAR(late->transform()->localPosition().x, 10.0f / 60, 1e-4f);
}

TEST_F(Tweening, GetterSetterTweensOfEachValueKind) {
  float f = 0;
  Vector2 v2(0, 0);
  Color c(1, 0, 0, 1);
  Tweens::To<float>([&] { return f; }, [&](const float& x) { f = x; }, 4.0f, 1.0f)->SetEase(Ease::Linear);
  Tweens::To<Vector2>([&] { return v2; }, [&](const Vector2& x) { v2 = x; }, Vector2(2, -2), 1.0f)
      ->SetEase(Ease::Linear);
  Tweens::To<Color>([&] { return c; }, [&](const Color& x) { c = x; }, Color(0, 0, 1, 0), 1.0f)->SetEase(Ease::Linear);
  // The empty setter matters: the tween above already writes c, and a second writer would disturb
  // the values checked below.
  Tweens::Fade([&] { return c; }, [&](const Color&) {}, 0.0f, 1.0f);  // reads colour, writes nowhere
  tf->SetRotation(Quat::Identity());
  Tweens::Rotate(tf, Vector3(0, 90, 0), 1.0f)->SetEase(Ease::Linear);
  engine.StepFrames(30);
  // Halfway through one second each value is midway: 0 to 4 gives 2, red 1 to 0 and blue 0 to 1
  // both give 0.5, and 90 degrees give 45.
  EXPECT_NEAR(f, 2.0f, 1e-4f);
  EXPECT_NEAR(v2.x, 1.0f, 1e-4f);
  EXPECT_NEAR(c.r, 0.5f, 1e-4f);
  EXPECT_NEAR(c.b, 0.5f, 1e-4f);
  EXPECT_NEAR(Quat::Angle(tf->rotation(), Quat::Identity()), 45.0f, 0.01f);
  engine.StepFrames(30);
  EXPECT_EQ(c, Color(0, 0, 1, 0));
  EXPECT_NEAR(Quat::Angle(tf->rotation(), Quat::Euler(0, 90, 0)), 0.0f, 0.01f);
}

// Stand-ins of UI pieces, shaped as the UI toolkit's rect, graphic and canvas group are.
struct FakeRect : Transform {
  // The tweens reach these types through accessors with exactly these names, so renaming one
  // breaks the tests that use it.
  Vector2 pos{0, 0};
  Vector2 anchoredPosition() const { return pos; }
  void SetAnchoredPosition(const Vector2& p) { pos = p; }
};
struct FakeImage : Component {
  Color c = Color::White();
  const Color& color() const { return c; }
  void SetColor(const Color& value) { c = value; }
};
struct FakeGroup : Component {
  float a = 1;
  float alpha() const { return a; }
  void SetAlpha(float value) { a = value; }
};

TEST_F(Tweening, UiRectAndAlphaTweensThroughTheirAccessors) {
  GameObject* ui = GameObject::Create("Panel", std::make_unique<FakeRect>());
  // Valid because the panel was created with a FakeRect as its transform. The cast is needed since
  // the accessors are not on Transform.
  auto* rect = static_cast<FakeRect*>(ui->transform());
  auto* image = ui->AddComponent<FakeImage>();
  auto* group = ui->AddComponent<FakeGroup>();
  Tweens::AnchorPos(rect, Vector2(100, -50), 0.5f)->SetEase(Ease::Linear);
  Tweens::Fade(image, 0.0f, 0.5f)->SetEase(Ease::Linear);
  Tweens::Fade(group, 0.0f, 1.0f)->SetEase(Ease::Linear);
  engine.StepFrames(15);
  EXPECT_NEAR(rect->pos.x, 50.0f, 1e-4f);
  EXPECT_NEAR(image->c.a, 0.5f, 1e-4f);
  // Fading writes back a whole colour, so the other channels have to come through unchanged.
  EXPECT_EQ(image->c.r, 1.0f);
  EXPECT_TRUE(Tweens::IsTweening(group));
  engine.StepFrames(15);
  EXPECT_EQ(rect->pos, Vector2(100, -50));
  EXPECT_EQ(image->c, Color(1, 1, 1, 0));
  EXPECT_NEAR(group->a, 0.5f, 1e-4f);
  // The rect and image tweens ended after 0.5 s. The remaining one was made on a component, yet
  // killing by the component's game object finds it.
  EXPECT_EQ(Tweens::Kill(ui), 1);  // the group's fade, tied to the panel
}

TEST_F(Tweening, EulerRotationBeyond360SpinsThrough) {
  tf->SetLocalEulerAngles(Vector3(0, 0, 0));
  Tweens::LocalRotate(tf, Vector3(0, 0, 720), 1.0f, Tweens::RotateMode::FastBeyond360)->SetEase(Ease::Linear);
  engine.StepFrames(15);  // a quarter: 180 degrees, which the shortest turn would never reach
  EXPECT_NEAR(tf->localEulerAngles().z, 180.0f, 0.05f);
  // Sixty frames in total make two full turns, which end at the starting orientation.
  engine.StepFrames(45);
  EXPECT_NEAR(Quat::Angle(tf->localRotation(), Quat::Identity()), 0.0f, 0.05f);
}

TEST_F(Tweening, LoopsRestartYoyoIncrementalAndForEver) {
  struct Case {
    LoopType type;
    int loops;
    float at025, at075, atEnd;
    int steps;
  };
  // Halfway into the first loop all read 0.5. Halfway into the second, Restart is at 0.5 again,
  // Yoyo is at 0.5 coming down, and Incremental has added a whole loop: 1.5. An odd number of Yoyo
  // loops ends at 1, an even number at 0.
  const Case cases[] = {
      {LoopType::Restart, 3, 0.5f, 0.5f, 1.0f, 3},
      {LoopType::Yoyo, 3, 0.5f, 0.5f, 1.0f, 3},
      {LoopType::Yoyo, 2, 0.5f, 0.5f, 0.0f, 2},
      {LoopType::Incremental, 3, 0.5f, 1.5f, 3.0f, 3},
  };
  for (const auto& c : cases) {
    // Combines type and loop count, since the two Yoyo cases differ only in their loops.
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
    // The tween refers to these locals, so it has to finish before the iteration ends. The longest
    // case takes 1.5 s, or 90 frames, and at least 105 are run.
    float v = 0;
    int steps = 0, completes = 0;
    Tweens::To<float>([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 0.5f)
        ->SetEase(Ease::Linear)
        ->SetLoops(c.loops, c.type)
        ->OnStepComplete([&] { ++steps; })
        ->OnComplete([&] { ++completes; });
    engine.StepFrames(15);
    EXPECT_NEAR(v, c.at025, 1e-4f);
    engine.StepFrames(30);
    EXPECT_NEAR(v, c.at075, 1e-4f);
    // At 0.75 s Yoyo and Restart both read 0.5, so only the direction tells them apart. Five
    // frames later Yoyo is near 0.33, where Restart would be near 0.67.
    if (c.type == LoopType::Yoyo) {
      engine.StepFrames(5);
      EXPECT_LT(v, c.at075);  // on its way back
    }
    engine.StepFrames(60);
    EXPECT_FLOAT_EQ(v, c.atEnd);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(completes, 1);
  }
  float v = 0;
  int steps = 0;
  auto forever = Tweens::To<float>([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 0.5f)
                     ->SetLoops(-1, LoopType::Yoyo)
                     ->OnStepComplete([&] { ++steps; });
  engine.StepSeconds(10);
  // One step completes every 0.5 s, whichever way the loop runs: 10 / 0.5 = 20.
  EXPECT_EQ(steps, 20);
  EXPECT_TRUE(forever->IsActive());
  // Endless loops have no finite length, which is reported as -1.
  EXPECT_FLOAT_EQ(forever->Duration(), -1.0f);
}

TEST_F(Tweening, KillWithAndWithoutCompletion) {
  std::vector<std::string> log;
  auto a = Tweens::LocalMoveX(tf, 10.0f, 1.0f)->SetEase(Ease::Linear);
  a->OnComplete([&] { log.push_back("a complete"); })->OnKill([&] { log.push_back("a kill"); });
  GameObject* other = GameObject::Create("Other");
  auto b = Tweens::LocalMoveX(other->transform(), 10.0f, 1.0f)->SetEase(Ease::Linear);
  b->OnComplete([&] { log.push_back("b complete"); })->OnKill([&] { log.push_back("b kill"); });
  engine.StepFrames(30);
  // Both tweens stand at 5 here. With true the value jumps to its end and OnComplete runs before
  // OnKill; with false the value stays and only OnKill runs.
  a->Kill(true);
  b->Kill(false);
  EXPECT_FLOAT_EQ(tf->localPosition().x, 10.0f);
  EXPECT_NEAR(other->transform()->localPosition().x, 5.0f, 1e-4f);
  EXPECT_EQ(log, (std::vector<std::string>{"a complete", "a kill", "b kill"}));
  EXPECT_FALSE(a->IsActive());
  a->Kill(true);  // a second kill does nothing
  engine.StepFrames(60);
  EXPECT_NEAR(other->transform()->localPosition().x, 5.0f, 1e-4f);
  EXPECT_EQ(log.size(), 3u);
  EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
}

TEST_F(Tweening, KillAllTweensOfATarget) {
  GameObject* other = GameObject::Create("Other");
  int completes = 0;
  Tweens::Scale(tf, 0.0f, 0.6f)->OnComplete([&] { ++completes; });
  Tweens::LocalMove(tf, Vector3(1, 1, 1), 0.6f)->OnComplete([&] { ++completes; });
  Tweens::Scale(other->transform(), 3.0f, 0.6f);
  // A sequence that holds a tween of the target keeps running its other steps.
  auto seq = Tweens::NewSequence();
  seq->Append(Tweens::LocalMoveZ(tf, 5.0f, 0.2f))->Join(Tweens::LocalMoveZ(other->transform(), 5.0f, 0.2f));
  engine.StepFrames(6);
  // The count takes in the two free tweens and the target's step inside the sequence. That step
  // has no callback of its own, which is why only two completions are noted.
  EXPECT_EQ(Tweens::Kill(tf, true), 3);
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(tf->localScale(), Vector3(0, 0, 0));  // completed first, as the pocket's shrink must
  EXPECT_FALSE(Tweens::IsTweening(tf));
  EXPECT_TRUE(Tweens::IsTweening(other->transform()));
  // Frame 46 is past the 36 that the other object's scale needs and the 12 that its step in the
  // sequence needs.
  engine.StepFrames(40);
  EXPECT_EQ(other->transform()->localScale(), Vector3(3, 3, 3));
  EXPECT_FLOAT_EQ(other->transform()->localPosition().z, 5.0f);
  EXPECT_EQ(Tweens::Kill(tf), 0);
  // By object as well as by transform.
  Tweens::Scale(tf, 2.0f, 1.0f);
  EXPECT_EQ(Tweens::Kill(obj), 1);
}

TEST_F(Tweening, PauseHoldsScaledTweensAndDelaysWhileUnscaledOnesRun) {
  float scaled = 0, unscaled = 0;
  int delayedCalls = 0, realCalls = 0;
  Tweens::To<float>([&] { return scaled; }, [&](const float& x) { scaled = x; }, 1.0f, 0.5f)->SetDelay(0.5f);
  Tweens::To<float>([&] { return unscaled; }, [&](const float& x) { unscaled = x; }, 1.0f, 0.5f)->SetUpdate(true);
  Tweens::DelayedCall(0.5f, [&] { ++delayedCalls; });
  // The trailing true makes this call run on unscaled time, as SetUpdate(true) does for the tween
  // above.
  Tweens::DelayedCall(
      0.5f, [&] { ++realCalls; }, true);
  Time::SetTimeScale(0);
  // Two seconds of real time pass, four times what the unscaled pair needs, while scaled time
  // stands still.
  engine.StepFrames(120);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_EQ(delayedCalls, 0);
  EXPECT_FLOAT_EQ(unscaled, 1.0f);
  EXPECT_EQ(realCalls, 1);
  Time::SetTimeScale(1);
  // These 30 frames are the first scaled time to pass: they use up the tween's delay of 0.5 s and
  // bring the delayed call due.
  engine.StepFrames(30);
  EXPECT_EQ(scaled, 0.0f);  // the delay has only now run out
  EXPECT_EQ(delayedCalls, 1);
  engine.StepFrames(30);
  EXPECT_FLOAT_EQ(scaled, 1.0f);
}

TEST_F(Tweening, PausePlayRestartAndCounts) {
  float v = 0;
  auto t = Tweens::To<float>([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
  // Ten seconds long, so it is still running at every count below while the other is paused,
  // restarted and finished.
  Tweens::Scale(tf, 2.0f, 10.0f);
  engine.StepFrames(30);
  t->Pause();
  EXPECT_EQ(Tweens::ActiveTweenCount(), 2);
  EXPECT_EQ(Tweens::PlayingTweenCount(), 1);
  engine.StepFrames(30);
  EXPECT_NEAR(v, 0.5f, 1e-4f);
  t->Play();
  engine.StepFrames(15);
  EXPECT_NEAR(v, 0.75f, 1e-4f);
  t->Restart();
  // Restart writes the start value at once, without waiting for a frame.
  EXPECT_EQ(v, 0.0f);
  engine.StepFrames(60);
  EXPECT_FLOAT_EQ(v, 1.0f);
  // Only the long scale is left, because the restarted tween has completed and no longer counts.
  EXPECT_EQ(Tweens::KillAll(), 1);
  EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
}

TEST_F(Tweening, RelativeAndFromTweens) {
  tf->SetLocalPosition(Vector3(0, 50, 0));
  tf->SetLocalScale(Vector3(2, 2, 2));
  // The relative end is added to the start: 50 + 100 = 150. The From tween below treats its
  // argument as the start and runs back to the scale of 2 that it found.
  auto rise = Tweens::LocalMoveY(tf, 100.0f, 0.5f);
  rise->SetRelative();
  auto grow = Tweens::Scale(tf, 0.0f, 0.5f);
  grow->From();
  EXPECT_EQ(tf->localScale(), Vector3(0, 0, 0));  // jumps to the from value at once
  engine.StepFrames(30);
  EXPECT_FLOAT_EQ(tf->localPosition().y, 150.0f);
  EXPECT_EQ(tf->localScale(), Vector3(2, 2, 2));
}

TEST_F(Tweening, DestroyedObjectIsNeverTouchedAgain) {
  int calls = 0, sequenceCalls = 0;
  Tweens::Scale(tf, 3.0f, 1.0f)->OnUpdate([&] { ++calls; })->OnComplete([&] { ++calls; })->OnKill([&] { ++calls; });
  auto seq = Tweens::NewSequence();
  seq->Append(Tweens::LocalMoveX(tf, 1.0f, 1.0f))->AppendCallback([&] { ++sequenceCalls; });
  float f = 0;
  // This tween works on a bare float and has no object of its own; the link is what makes it stop
  // with obj.
  Tweens::To<float>([&] { return f; }, [&](const float& x) { f = x; }, 1.0f, 1.0f)->SetLink(obj);
  engine.StepFrames(10);
  GameObject::Destroy(obj);
  engine.Step();  // the object goes at the end of this frame
  // Callbacks up to and including the destroying frame are allowed, so counting starts afresh
  // here. From this point obj and tf dangle and must not be used.
  calls = 0;
  const float fAtDestroy = f;
  engine.StepFrames(20);  // under the sanitizer run, a stale access would fail here
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(f, fAtDestroy);
  EXPECT_EQ(Tweens::ActiveTweenCount(), 1);  // the sequence, which is tied to no object
  // 71 frames in total pass the sequence's end at 60, so its callback must have run although the
  // step before it lost its object.
  engine.StepFrames(40);
  EXPECT_EQ(sequenceCalls, 1);  // its own steps go on without the object's
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
  // A tween asked for on a missing transform is inert.
  auto none = Tweens::Scale(nullptr, 2.0f, 1.0f);
  EXPECT_FALSE(none->IsActive());
}

TEST_F(Tweening, ObjectsDestroyedOneAfterAnotherEachStopTheirTweens) {
  GameObject* second = GameObject::Create("Second");
  float a = 0, b = 0;
  Tweens::To<float>([&] { return a; }, [&](const float& x) { a = x; }, 1.0f, 1.0f)->SetLink(obj);
  Tweens::To<float>([&] { return b; }, [&](const float& x) { b = x; }, 1.0f, 1.0f)->SetLink(second);
  engine.StepFrames(5);
  GameObject::Destroy(obj);
  engine.Step();
  // Read after the step, since the object lives until the end of the frame and its tween may still
  // move in it.
  const float aAtDestroy = a;
  engine.StepFrames(5);
  EXPECT_EQ(a, aAtDestroy);
  const float bBefore = b;
  // Destroyed in a separate, later frame, so the stop must work again after a first object has
  // already gone.
  GameObject::Destroy(second);
  engine.Step();
  const float bAtDestroy = b;
  engine.StepFrames(5);
  EXPECT_GT(bAtDestroy, bBefore);  // it ran on while only the other object was gone
  EXPECT_EQ(b, bAtDestroy);
}

TEST_F(Tweening, CallbacksAndSettersMayKillTheirOwnTween) {
  float v = 0;
  TweenPtr self;
  self = Tweens::To<float>([&] { return v; },
                           [&](const float& x) {
                             v = x;
                             // Kills every tween from inside a setter, while the engine is still
                             // updating this one. At 1/60 per frame the value first exceeds 0.5
                             // around frame 31, which is why it ends between 0.5 and 0.6.
                             if (x > 0.5f) Tweens::KillAll();
                           },
                           1.0f, 1.0f)
             ->SetEase(Ease::Linear);
  int updates = 0;
  TweenPtr other;
  other = Tweens::Scale(tf, 2.0f, 1.0f)->OnUpdate([&] {
    // The test is for equality, so a further update raised by completing the tween could not kill
    // it twice. The captured `other` is already assigned, because updates come only with the
    // engine's steps.
    if (++updates == 3) other->Kill(true);
  });
  engine.StepFrames(60);
  EXPECT_GT(v, 0.5f);
  EXPECT_LT(v, 0.6f);
  EXPECT_FALSE(self->IsActive());
  EXPECT_EQ(tf->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
}

TEST_F(Tweening, EngineShutdownDropsRunningTweensWithoutCallbacks) {
  int calls = 0;
  TweenPtr kept;
  {
    // A second engine lives in this block while the fixture's still exists; `kept` is declared
    // outside so that it outlives the inner one.
    Engine inner;
    GameObject* o = GameObject::Create("Inner");
    kept = Tweens::Scale(o->transform(), 2.0f, 1.0f)->OnKill([&] { ++calls; });
    inner.StepFrames(5);
  }
  EXPECT_EQ(calls, 0);
  kept->Kill(true);  // a tween kept past its engine is inert
  kept->Restart();
  EXPECT_FALSE(kept->IsActive());
}

}  // namespace
