/*
 * Tells the time and converts between milliseconds since 1970 and calendar fields. The static
 * functions ask the clock in one mutex-guarded slot, and an offset in minutes shifts UTC to the
 * wanted local date. The conversions are whole-number arithmetic that rounds down, so times before
 * 1970 work too.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {

namespace {

int64_t SystemWallMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemMonotonicMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::mutex gMutex;
std::shared_ptr<Clock>& Slot() {
  // Made on first use, which is when the default clock reads its start point.
  static std::shared_ptr<Clock> clock = std::make_shared<AnchoredClock>();
  return clock;
}

// Days since 1970-01-01 to civil date (proleptic Gregorian).
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  // Counts from 0000-03-01, so a leap day ends its year; an era is 400 years, 146097 days. Day 0
  // becomes 719468: era 4, year of era 369, day of year 306, which is 1970-01-01.
  z += 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t yy = yoe + era * 400;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

int64_t DaysFromCivil(int y, int m, int d) {
  // January and February belong to the year that began the March before.
  y -= m <= 2;
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Plain division rounds towards zero; -1 ms must fall in day -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

AnchoredClock::AnchoredClock() : AnchoredClock(SystemWallMs, SystemMonotonicMs) {}

AnchoredClock::AnchoredClock(Source wallMs, Source monotonicMs)
    : monotonicMs_(monotonicMs), wallAtStart_(wallMs()), monotonicAtStart_(monotonicMs()) {}

// Started at wall 1000 and monotonic 50, a monotonic reading of 80 gives 1030.
int64_t AnchoredClock::UtcMilliseconds() const { return wallAtStart_ + (monotonicMs_() - monotonicAtStart_); }

int AnchoredClock::LocalOffsetMinutes(int64_t utcMs) const {
  std::time_t t = static_cast<std::time_t>(utcMs / 1000);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

Clock& Clock::Current() {
  std::lock_guard<std::mutex> lock(gMutex);
  return *Slot();
}

void Clock::Set(std::shared_ptr<Clock> clock) {
  std::lock_guard<std::mutex> lock(gMutex);
  // nullptr installs a new default clock, which reads the wall time again at this moment.
  Slot() = clock ? std::move(clock) : std::make_shared<AnchoredClock>();
}

DateTime Clock::FromUtcMs(int64_t utcMs, int offsetMinutes) {
  int64_t ms = utcMs + static_cast<int64_t>(offsetMinutes) * 60000;
  int64_t days = FloorDiv(ms, 86400000);
  // Never negative, as days was rounded down: -1 ms leaves 86399999, or 23:59:59.999.
  int64_t rem = ms - days * 86400000;
  DateTime dt;
  CivilFromDays(days, dt.year, dt.month, dt.day);
  dt.hour = static_cast<int>(rem / 3600000);
  dt.minute = static_cast<int>(rem / 60000 % 60);
  dt.second = static_cast<int>(rem / 1000 % 60);
  dt.millisecond = static_cast<int>(rem % 1000);
  dt.dayOfWeek = static_cast<int>(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
  dt.dayOfYear = static_cast<int>(days - DaysFromCivil(dt.year, 1, 1) + 1);
  return dt;
}

int64_t Clock::ToUtcMs(const DateTime& dt, int offsetMinutes) {
  int64_t days = DaysFromCivil(dt.year, dt.month, dt.day);
  int64_t ms = days * 86400000 + dt.hour * 3600000LL + dt.minute * 60000LL + dt.second * 1000LL + dt.millisecond;
  return ms - static_cast<int64_t>(offsetMinutes) * 60000;
}

int64_t Clock::DayNumber(int64_t utcMs, int offsetMinutes) {
  return FloorDiv(utcMs + static_cast<int64_t>(offsetMinutes) * 60000, 86400000);
}

DateTime Clock::UtcNow() { return FromUtcMs(NowUtcMs(), 0); }
DateTime Clock::LocalNow() {
  // Read once, so that the offset belongs to the same instant as the date.
  int64_t now = NowUtcMs();
  return FromUtcMs(now, Current().LocalOffsetMinutes(now));
}
DateTime Clock::Utc8Now() { return FromUtcMs(NowUtcMs(), 8 * 60); }
int64_t Clock::UtcTicks() { return NowUtcMs() * 10000 + 621355968000000000LL; }

}  // namespace engine
