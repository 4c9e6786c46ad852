#pragma once
// The one place that reads the wall clock. Tests replace it with a fixed or moving clock.
#include <cstdint>
#include <memory>

namespace engine {

struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
  int dayOfWeek = 4;  // 0 Sunday ... 6 Saturday
  int dayOfYear = 1;  // 1-based
  bool operator==(const DateTime&) const = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t UtcMilliseconds() const = 0;
  // Offset of local time from UTC in minutes at the given instant.
  virtual int LocalOffsetMinutes(int64_t utcMs) const = 0;

  // The clock in use (the system clock unless replaced).
  static Clock& Current();
  // Replaces the clock; nullptr restores the system clock.
  static void Set(std::shared_ptr<Clock> clock);

  static int64_t NowUtcMs() { return Current().UtcMilliseconds(); }
  static DateTime UtcNow();
  static DateTime LocalNow();
  static DateTime Utc8Now();  // UTC+8
  // Ticks of 100 ns since 0001-01-01 (UTC).
  static int64_t UtcTicks();
  static DateTime FromUtcMs(int64_t utcMs, int offsetMinutes = 0);
  static int64_t ToUtcMs(const DateTime& dt, int offsetMinutes = 0);
  // Whole days since 1970-01-01 of the date at that offset.
  static int64_t DayNumber(int64_t utcMs, int offsetMinutes);
};

// The wall clock read once, at construction (the start point), then moved on by a monotonic
// clock: moving the device's clock while the program runs does not shift "now". The default
// clock is one over the system's wall and monotonic clocks; tests pass their own sources.
class AnchoredClock : public Clock {
 public:
  using Source = int64_t (*)();
  AnchoredClock();
  AnchoredClock(Source wallMs, Source monotonicMs);
  int64_t UtcMilliseconds() const override;
  int LocalOffsetMinutes(int64_t utcMs) const override;

 private:
  Source monotonicMs_;
  int64_t wallAtStart_;
  int64_t monotonicAtStart_;
};

// A clock for tests: a set instant that only moves when told, with a fixed local offset.
class ManualClock : public Clock {
 public:
  explicit ManualClock(int64_t utcMs = 1767225600000 /* 2026-01-01 00:00 UTC */, int localOffsetMinutes = 0)
      : now_(utcMs), offset_(localOffsetMinutes) {}
  int64_t UtcMilliseconds() const override { return now_; }
  int LocalOffsetMinutes(int64_t) const override { return offset_; }
  void SetUtcMs(int64_t ms) { now_ = ms; }
  void Advance(int64_t ms) { now_ += ms; }
  void SetLocalOffsetMinutes(int m) { offset_ = m; }

 private:
  int64_t now_;
  int offset_;
};

}  // namespace engine
