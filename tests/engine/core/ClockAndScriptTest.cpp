/*
 * Checks calendar arithmetic, replaceable and anchored clocks, and timed input scripts. The script
 * tests load text into the shared script runner, then step an engine and watch which pointer
 * events or registered verbs come out in which frame. Times in a script are seconds, and the
 * expected frames correspond to 60 steps a second. The clock, the runner's verbs and the log
 * subscriptions are reached through static calls, so tests that change them undo it before their
 * locals go away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptRunner.h"
#include "engine/time/Clock.h"

using namespace engine;

namespace {

TEST(Clocks, DatesAtOffsetsAndDayNumbers) {
  // 2026-12-25 23:30 UTC is already the 26th in UTC+8.
  int64_t ms = Clock::ToUtcMs({2026, 12, 25, 23, 30, 0, 0});
  DateTime utc = Clock::FromUtcMs(ms);
  EXPECT_EQ(utc.day, 25);
  EXPECT_EQ(utc.dayOfWeek, 5);  // a Friday
  // Offsets are in minutes: 480 added to 23:30 gives 07:30 on the next day.
  DateTime east = Clock::FromUtcMs(ms, 8 * 60);
  EXPECT_EQ(east.day, 26);
  EXPECT_EQ(east.hour, 7);
  EXPECT_EQ(Clock::DayNumber(ms, 8 * 60) - Clock::DayNumber(ms, 0), 1);
  // One millisecond before 1 March 2024 falls on 29 February.
  EXPECT_EQ(Clock::FromUtcMs(Clock::ToUtcMs({2024, 3, 1, 0, 0, 0, 0}) - 1).day, 29);  // leap day
  // Times before the epoch must round down to the previous day, not toward zero, or this would
  // land in 1970.
  EXPECT_EQ(Clock::FromUtcMs(-1).year, 1969);
}

TEST(Clocks, ReplacedClockMovesOnlyWhenTold) {
  auto clock = std::make_shared<ManualClock>(Clock::ToUtcMs({2026, 1, 1, 23, 59, 0, 0}), 60);
  Clock::Set(clock);
  // The 60-minute offset turns 23:59 UTC on the 1st into 00:59 local time on the 2nd, while UTC
  // still shows the 1st.
  EXPECT_EQ(Clock::LocalNow().day, 2);
  EXPECT_EQ(Clock::UtcNow().day, 1);
  clock->Advance(60'000);
  EXPECT_EQ(Clock::UtcNow().day, 2);
  // Ticks run at 10,000 per millisecond, and the constant is the tick count at Unix time zero.
  EXPECT_EQ(Clock::UtcTicks(), Clock::NowUtcMs() * 10000 + 621355968000000000LL);
  // Clock::Set is static, so the manual clock would otherwise stay in place for later tests.
  Clock::Set(nullptr);
}

// Sources the anchored clock reads: the device's wall clock and a monotonic clock.
int64_t gWallMs = 0;
// Globals let the lambdas below stay free of captures, while the test moves each source
// separately.
int64_t gMonotonicMs = 0;

TEST(Clocks, DeviceClockMovedDuringARunDoesNotShiftNow) {
  gWallMs = Clock::ToUtcMs({2026, 3, 10, 23, 0, 0, 0});
  gMonotonicMs = 5'000;
  AnchoredClock clock([] { return gWallMs; }, [] { return gMonotonicMs; });
  const int64_t start = clock.UtcMilliseconds();
  EXPECT_EQ(start, gWallMs);
  // The player sets the device a day ahead, then two seconds pass.
  gWallMs += 86'400'000;
  gMonotonicMs += 2'000;
  // Only the monotonic source counts after the anchor: the result moves by 2,000 ms although the
  // wall clock moved by 86,400,000.
  EXPECT_EQ(clock.UtcMilliseconds(), start + 2'000);
  EXPECT_EQ(Clock::FromUtcMs(clock.UtcMilliseconds()).day, 10);
}

TEST(Scripts, TapAndRegisteredVerbsFireAtTheirTime) {
  Engine eng;
  std::vector<std::string> seen;
  ScriptRunner::RegisterVerb("touch", [&](const std::vector<std::string>& args) {
    seen.push_back("touch " + args.at(0) + " @" + std::to_string(eng.time().frameCount));
    return true;
  });
  std::string error;
  // The lines are deliberately out of time order: the later one, at 0.1 s, fires in frame 6, and
  // the first, at 0.5 s, in frame 30.
  ASSERT_TRUE(ScriptRunner::Get().Load("# comment\n0.5 touch 2\n0.1 tap 100 200\n", &error)) << error;
  Input& in = Input::Get();
  int pressedAt = -1, releasedAt = -1;
  for (int i = 0; i < 40; ++i) {
    eng.Step();
    if (in.GetPointerDown(0)) pressedAt = static_cast<int>(eng.time().frameCount);
    if (in.GetPointerUp(0)) releasedAt = static_cast<int>(eng.time().frameCount);
  }
  // The tap presses in the frame its line fires and releases in the next, as a mouse does.
  EXPECT_EQ(pressedAt, 6);
  EXPECT_EQ(releasedAt, 7);
  EXPECT_FALSE(in.IsPointerPressed(0));
  EXPECT_EQ(seen, (std::vector<std::string>{"touch 2 @30"}));
  EXPECT_EQ(ScriptRunner::Get().pending(), 0u);
  // The verb holds references to seen and eng, so it must go before they do.
  ScriptRunner::UnregisterVerb("touch");
}

TEST(Scripts, APressedPointerIsHeldAcrossFramesUntilLifted) {
  Engine eng;
  std::vector<std::string> warnings;
  int logId = Log::Subscribe([&](LogLevel level, const std::string& m, const std::string&) {
    if (level == LogLevel::Warning) warnings.push_back(m);
  });
  std::string error;
  // A drag and a lift before any press, and a second press while held, apply to nothing.
  ASSERT_TRUE(ScriptRunner::Get().Load(
      "0 drag 5 5\n0 lift\n0.1 press 100 200\n0.2 press 1 1\n0.3 drag 150 260\n0.5 drag 300 400\n0.7 lift\n", &error))
      << error;
  Input& in = Input::Get();
  std::vector<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    eng.Step();
    for (const PointerEvent& e : in.events()) {
      const char* phase = e.phase == PointerPhase::Down ? "down" : e.phase == PointerPhase::Move ? "move" : "up";
      seen.push_back(std::string(phase) + " " + std::to_string(e.pointerId) + " " +
                     std::to_string(static_cast<int>(e.position.x)) + "," +
                     std::to_string(static_cast<int>(e.position.y)));
    }
    // Looks between the drags at 0.3 s and 0.5 s, when the pointer has moved once but must keep
    // its original press position.
    if (eng.time().unscaledTime > 0.35 && eng.time().unscaledTime < 0.45) {
      ASSERT_TRUE(in.IsPointerPressed(0));
      EXPECT_EQ(in.Pointer(0)->pressPosition, Vector2(100, 200));
      EXPECT_EQ(in.Pointer(0)->position, Vector2(150, 260));
    }
  }
  Log::Unsubscribe(logId);
  EXPECT_EQ(seen, (std::vector<std::string>{"down 0 100,200", "move 0 150,260", "move 0 300,400", "up 0 300,400"}));
  EXPECT_FALSE(in.IsPointerPressed(0));
  // One warning each for the early drag, the early lift and the second press.
  EXPECT_EQ(warnings.size(), 3u);
  EXPECT_FALSE(ScriptRunner::Get().Load("0 press 1\n", &error));
  EXPECT_NE(error.find("press needs <x> <y>"), std::string::npos) << error;
}

TEST(Scripts, MalformedLinesAreRefusedWithTheirNumber) {
  Engine eng;
  std::string error;
  EXPECT_FALSE(ScriptRunner::Get().Load("1 tap 1\n", &error));
  EXPECT_NE(error.find("line 1"), std::string::npos);
  // A time that is not a number at all refuses the load, and the count includes the valid line
  // before it.
  EXPECT_FALSE(ScriptRunner::Get().Load("0 tap 1 2\nsoon click 1 A\n", &error));
  EXPECT_NE(error.find("line 2"), std::string::npos);
}

TEST(Scripts, BadNumbersSkipTheirLineWithAWarningAndTheRestRuns) {
  Engine eng;
  std::vector<std::string> warnings;
  int logId = Log::Subscribe([&](LogLevel level, const std::string& m, const std::string&) {
    if (level == LogLevel::Warning) warnings.push_back(m);
  });
  int touched = 0;
  ScriptRunner::RegisterVerb("touch", [&](const std::vector<std::string>&) { return ++touched > 0; });
  std::string error;
  // 1e39 exceeds the float range, 1e-50 is too small for a float, and 1e400 exceeds even a double;
  // nan and inf parse but are not usable. These six lines are dropped, leaving the touch at 0.2 s
  // and the tap at 0.3 s.
  ASSERT_TRUE(ScriptRunner::Get().Load(
      "0 tap 1e39 5\n1 tap 1e-50 5\n0 tap nan 5\nnan touch 1\ninf touch 1\n1e400 touch 1\n0.2 touch 3\n0.3 tap 5 5\n",
      &error))
      << error;
  // All warnings come from Load itself, so listening can end before the first step.
  Log::Unsubscribe(logId);
  ASSERT_EQ(warnings.size(), 6u);
  for (size_t i = 0; i < warnings.size(); ++i)
    EXPECT_NE(warnings[i].find("script line " + std::to_string(i + 1) + ":"), std::string::npos) << warnings[i];
  EXPECT_EQ(ScriptRunner::Get().pending(), 2u);
  eng.StepFrames(30);
  EXPECT_EQ(touched, 1);
  EXPECT_EQ(ScriptRunner::Get().pending(), 0u);
  ScriptRunner::UnregisterVerb("touch");
}

TEST(Scripts, ThousandsOfTapsInOneFrameTakeTheLowestFreeIdsInConstantTimeEach) {
  Engine eng;
  Input& in = Input::Get();
  in.Feed({0, PointerPhase::Down, {1, 1}});  // a held pointer keeps its id
  // The press has to be processed before the taps fire, so that id 0 is taken and theirs start at
  // 1.
  eng.Step();
  std::string script;
  for (int i = 0; i < 8000; ++i) script += "0.5 tap " + std::to_string(i % 720) + " 300\n";
  std::string error;
  ASSERT_TRUE(ScriptRunner::Get().Load(script, &error)) << error;
  // Each tap once looked at every queued one (and every id below its own): 8,000 in one frame
  // took tens of seconds.
  int downs = 0;
  // Stops after the first frame with a press, so the total reaches 8,000 only if every tap lands
  // in that one frame. The bound of 40 leaves room beyond frame 30, where 0.5 s falls.
  for (int frame = 0; frame < 40 && downs == 0; ++frame) {
    eng.Step();
    for (const PointerEvent& e : in.events()) {
      if (e.phase != PointerPhase::Down) continue;
      EXPECT_EQ(e.pointerId, downs + 1);
      ++downs;
    }
  }
  EXPECT_EQ(downs, 8000);
  EXPECT_TRUE(in.IsPointerPressed(0));
}

}  // namespace
