#pragma once
// Milliseconds since 1970 and calendar days in UTC+8, whatever the device's time zone. The wall
// clock is read only through the engine's clock service, which tests replace.
#include <cstdint>
#include <string>

#include "engine/time/Clock.h"

namespace Vorn {

class VornTimeUtils {
 public:
  static constexpr int kOffsetMinutes = 8 * 60;

  static int64_t CurrentTimeMillis();
  // Now, in UTC+8.
  static engine::DateTime CurrentNetTime();
  // The UTC+8 date and time of a millisecond time since 1970.
  static engine::DateTime GetDateTimeM(int64_t millis);
  static bool IsToday(const engine::DateTime& time);
  static bool IsSameDay(const engine::DateTime& time1, const engine::DateTime& time2);
  // Milliseconds from the given millisecond time to now.
  static double GetTimeSpan(double millis);
  // "yyyy-MM-dd HH:mm:ss fff" or "yyyy-MM-dd HH:mm:ss" of CurrentNetTime.
  static std::string CurrentTime(bool showMillis);
  // Resets the start point: the clock service's time is used again.
  static void CheckNowTime();

  // While set, time runs from mNetTime (100 ns ticks since 1970) plus the real time since the
  // start point instead of from the clock service.
  static inline bool IsNetTime = false;
  static inline int64_t mNetTime = 0;
  static inline double m_CheckTimeSinceStart = 0;
};

}  // namespace Vorn
