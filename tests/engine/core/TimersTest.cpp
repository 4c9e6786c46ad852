/*
 * Checks named delayed calls and coroutines against an engine stepped frame by frame. The expected
 * frames rest on a step of 1/60 second, so 3 seconds is frame 180. A Behaviour owns its calls and
 * routines, and destroying its object drops them. Scaled waits stop while the time scale is 0, but
 * condition waits and real-time waits go on.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

struct Host : Behaviour {};

class Timers : public ::testing::Test {
 protected:
  Engine eng;
  // Members are initialised in declaration order, so the engine above already exists when this
  // creates an object. Keep eng first.
  Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(Timers, DelayedCallFiresOnTheFrameThatReachesItsTime) {
  int fired = 0;
  int64_t firedFrame = -1;
  host->Invoke("StartGame", 3.0f, [&] {
    ++fired;
    firedFrame = eng.time().frameCount;
  });
  // 179 frames make about 2.98 seconds, one frame short of the 3 second delay.
  eng.StepFrames(179);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(host->IsInvoking("StartGame"));
  eng.Step();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(firedFrame, 180);
  EXPECT_FALSE(host->IsInvoking("StartGame"));
  eng.StepFrames(200);
  EXPECT_EQ(fired, 1);
}

TEST_F(Timers, PauseHoldsADelayedCallBackByThePauseLength) {
  int fired = 0;
  host->Invoke("StartGame", 3.0f, [&] { ++fired; });
  eng.StepFrames(60);
  Time::SetTimeScale(0);
  eng.StepFrames(120);  // two paused seconds
  Time::SetTimeScale(1);
  // Unpaused time is 60 + 119 = 179 frames, still one short. The next step is the 180th unpaused
  // frame and frame 300 overall.
  eng.StepFrames(119);
  EXPECT_EQ(fired, 0);
  eng.Step();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(eng.time().frameCount, 300);
}

TEST_F(Timers, CancelByNameLeavesOtherCalls) {
  int a = 0, b = 0;
  host->Invoke("A", 1.0f, [&] { ++a; });
  host->Invoke("B", 1.0f, [&] { ++b; });
  host->CancelInvoke("A");
  eng.StepSeconds(2);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(eng.pendingInvokeCount(), 0u);
}

TEST_F(Timers, RepeatingCallStartsAtOnceAndRepeatsEverySecond) {
  std::vector<int64_t> frames;
  host->InvokeRepeating("Tick", 0.0f, 1.0f, [&] { frames.push_back(eng.time().frameCount); });
  eng.StepFrames(181);
  // Scheduled at time 0: due at 0 (the first frame), 1.0 s (frame 60), 2.0 s, 3.0 s.
  EXPECT_EQ(frames, (std::vector<int64_t>{1, 60, 120, 180}));
  host->CancelInvoke();
  eng.StepFrames(120);
  EXPECT_EQ(frames.size(), 4u);
}

TEST_F(Timers, DestroyingTheOwnerCancelsItsCallsAndRoutines) {
  int fired = 0;
  host->Invoke("X", 0.5f, [&] { ++fired; });
  // The lambda captures nothing and takes its data as a parameter. The closure is a temporary that
  // dies after this statement, so captures would dangle once the routine resumes, whereas
  // parameters live in the coroutine frame.
  host->StartCoroutine([](int& f) -> Routine {
    co_await WaitForSeconds(0.5f);
    ++f;
  }(fired));
  GameObject::Destroy(host->gameObject());
  eng.StepSeconds(1);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(eng.pendingInvokeCount(), 0u);
  EXPECT_EQ(eng.runningRoutineCount(), 0u);
}

Routine WaitHalfSecondThenAFrame(std::vector<int64_t>& marks) {
  marks.push_back(Engine::Get().time().frameCount);
  co_await WaitForSeconds(0.5f);
  marks.push_back(Engine::Get().time().frameCount);
  co_await NextFrame();
  marks.push_back(Engine::Get().time().frameCount);
}

TEST_F(Timers, RoutineWaitsHalfASecondThenOneFrame) {
  std::vector<int64_t> marks;
  eng.Step();  // frame 1
  host->StartCoroutine(WaitHalfSecondThenAFrame(marks));
  // StartCoroutine runs the body up to its first co_await, so the first mark is made without a
  // step.
  EXPECT_EQ(marks, (std::vector<int64_t>{1}));
  eng.StepFrames(40);
  // Half a second is 30 frames, so a wait begun in frame 1 ends in frame 31, and NextFrame resumes
  // in frame 32.
  EXPECT_EQ(marks, (std::vector<int64_t>{1, 31, 32}));
  EXPECT_EQ(eng.runningRoutineCount(), 0u);
}

TEST_F(Timers, RoutineWaitsOnConditionsRealTimeAndOtherRoutines) {
  bool flag = false;
  std::vector<std::string> log;
  auto inner = host->StartCoroutine([](bool& f, std::vector<std::string>& l) -> Routine {
    co_await WaitUntil([&f] { return f; });
    l.push_back("inner");
  }(flag, log));
  host->StartCoroutine([](RoutineHandle h, std::vector<std::string>& l) -> Routine {
    co_await WaitForRoutine{h};
    l.push_back("outer");
    co_await WaitForSecondsRealtime(0.25f);
    l.push_back("real");
  }(inner, log));
  // With game time stopped, the condition must still be polled and a routine waiting on another
  // must still wake.
  Time::SetTimeScale(0);
  eng.StepFrames(5);
  EXPECT_TRUE(log.empty());
  flag = true;
  eng.Step();
  eng.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));
  // A quarter of a second of real time is 15 frames of 1/60 second.
  eng.StepFrames(15);  // real time runs on while paused
  EXPECT_EQ(log.back(), "real");
}

TEST_F(Timers, StopCoroutineAndEndOfFrame) {
  int steps = 0;
  auto h = host->StartCoroutine([](int& s) -> Routine {
    // The loop never ends by itself and advances once a frame, so the count stays at 3 only
    // because StopCoroutine ended it.
    for (;;) {
      co_await WaitForEndOfFrame();
      ++s;
    }
  }(steps));
  eng.StepFrames(3);
  EXPECT_EQ(steps, 3);
  host->StopCoroutine(h);
  eng.StepFrames(3);
  EXPECT_EQ(steps, 3);
}

}  // namespace

namespace {

Routine WaitSecondsThenAFrame(float seconds) {
  co_await WaitForSeconds(seconds);
  co_await NextFrame();
}

TEST_F(Timers, SecondsUntilDueNamesTheNextCallOrRoutineInRealTime) {
  EXPECT_EQ(eng.SecondsUntilDue(), std::numeric_limits<double>::infinity());
  host->Invoke("Later", 3.0f, [] {});
  host->InvokeRepeating("Tick", 2.0f, 1.0f, [] {});
  // The nearer of the two calls counts: 2 seconds for Tick against 3 for Later.
  EXPECT_NEAR(eng.SecondsUntilDue(), 2.0, 1e-9);
  Time::SetTimeScale(0.5f);  // game time runs at half speed: 2 s of it take 4 real seconds
  EXPECT_NEAR(eng.SecondsUntilDue(), 4.0, 1e-9);
  Time::SetTimeScale(0);  // a pause holds every call
  EXPECT_EQ(eng.SecondsUntilDue(), std::numeric_limits<double>::infinity());
  Time::SetTimeScale(1);
  host->CancelInvoke();
  RoutineHandle r = host->StartCoroutine(WaitSecondsThenAFrame(1.5f));
  EXPECT_NEAR(eng.SecondsUntilDue(), 1.5, 1e-9);
  eng.StepSeconds(1.5);  // the routine now waits for the next frame
  // A routine waiting for the next frame is due at once, so nothing may be slept away before the
  // next step.
  EXPECT_EQ(eng.SecondsUntilDue(), 0);
  host->StopCoroutine(r);
  eng.Step();
  EXPECT_EQ(eng.SecondsUntilDue(), std::numeric_limits<double>::infinity());
}

}  // namespace
