/*
 * Tells the current time from one of two sources and derives calendar fields, day comparisons and
 * text from it. CurrentTimeMillis picks the source by IsNetTime, and the other methods that need
 * "now" go through it. The state is static and shared by all callers.
 */
#include "framework/VornTimeUtils.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace Vorn {

namespace {
double RealTimeSinceStart() { return engine::Engine::Current() ? engine::Time::realtimeSinceStartup() : 0.0; }
}  // namespace

void VornTimeUtils::CheckNowTime() {
  IsNetTime = false;
  m_CheckTimeSinceStart = RealTimeSinceStart();
}

int64_t VornTimeUtils::CurrentTimeMillis() {
  if (!IsNetTime) return engine::Clock::NowUtcMs();
  float elapsed = float(RealTimeSinceStart() - m_CheckTimeSinceStart);
  // Ticks of 100 ns become milliseconds: mNetTime 25,000,000 with 1.5 s elapsed gives 2500 + 1500
  // = 4000.
  return mNetTime / 10000 + int64_t(elapsed * 1000.0f);
}

engine::DateTime VornTimeUtils::CurrentNetTime() { return GetDateTimeM(CurrentTimeMillis()); }

engine::DateTime VornTimeUtils::GetDateTimeM(int64_t millis) {
  return engine::Clock::FromUtcMs(millis, kOffsetMinutes);
}

// Compares calendar fields only, so the given time must already be in UTC+8.
bool VornTimeUtils::IsToday(const engine::DateTime& time) { return IsSameDay(time, CurrentNetTime()); }

bool VornTimeUtils::IsSameDay(const engine::DateTime& a, const engine::DateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

double VornTimeUtils::GetTimeSpan(double millis) { return double(CurrentTimeMillis()) - millis; }

std::string VornTimeUtils::CurrentTime(bool showMillis) {
  engine::DateTime t = CurrentNetTime();
  std::string s =
      fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
  if (showMillis) s += fmt::format(" {:03}", t.millisecond);
  return s;
}

}  // namespace Vorn
