#pragma once
// Times a workload beside its anchor (the same work written by hand, or on the raw library)
// in one process, taking turns every iteration, so a busy machine slows both alike. Reports the
// median time of each and the median of the ratios of each pair of turns as counters of the
// benchmark: anchor_us, ours_us, ratio (ours / anchor).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace bench {

// The iteration count of a case that fixes its own (a number of frames, matches or starts):
// `n`, or 1 when VORN_BENCH_ONCE is set, as by the tests that run every case once.
inline int FixedIterations(int n) { return std::getenv("VORN_BENCH_ONCE") != nullptr ? 1 : n; }

class SideBySide {
 public:
  // Both callables do one round of the work; they alternate which goes first. Work that takes
  // only a few microseconds is timed `repeat` rounds at a time (the times reported are per round).
  template <class Anchor, class Ours>
  static void Run(benchmark::State& state, Anchor&& anchor, Ours&& ours, int repeat = 1) {
    RunTimed(state, anchor, ours, repeat, [](auto& fn, int n) { return Time(fn, n); });
  }
  // The same timed by the process's CPU time, every thread's, for work spread over threads.
  template <class Anchor, class Ours>
  static void RunByCpu(benchmark::State& state, Anchor&& anchor, Ours&& ours, int repeat = 1) {
    RunTimed(state, anchor, ours, repeat, [](auto& fn, int n) { return CpuTime(fn, n); });
  }

  // Seconds one call of `fn` takes (the mean of `repeat` calls).
  template <class Fn> static double Time(Fn&& fn, int repeat = 1) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeat; ++i) fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeat;
  }

  // CPU seconds of every thread of the process one call of `fn` takes (the mean of `repeat`).
  template <class Fn> static double CpuTime(Fn&& fn, int repeat = 1) {
    const double start = ProcessCpuSeconds();
    for (int i = 0; i < repeat; ++i) fn();
    return (ProcessCpuSeconds() - start) / repeat;
  }
  static double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
  }

  static double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }

  template <class Anchor, class Ours, class Timer>
  static void RunTimed(benchmark::State& state, Anchor& anchor, Ours& ours, int repeat, Timer timer) {
    std::vector<double> a, o;
    bool anchorFirst = true;
    for (auto _ : state) {
      if (anchorFirst) {
        a.push_back(timer(anchor, repeat));
        o.push_back(timer(ours, repeat));
      } else {
        o.push_back(timer(ours, repeat));
        a.push_back(timer(anchor, repeat));
      }
      anchorFirst = !anchorFirst;
    }
    Report(state, a, o);
  }

  static void Report(benchmark::State& state, const std::vector<double>& anchor, const std::vector<double>& ours) {
    std::vector<double> ratios;
    for (size_t i = 0; i < anchor.size() && i < ours.size(); ++i)
      if (anchor[i] > 0) ratios.push_back(ours[i] / anchor[i]);
    state.counters["anchor_us"] = Median(anchor) * 1e6;
    state.counters["ours_us"] = Median(ours) * 1e6;
    state.counters["ratio"] = Median(ratios);
  }
};

}  // namespace bench
