#pragma once
// The windowed frame loop: opens the window, then each frame handles its events (pointers go to
// the engine's Input), calls `perFrame` with the real seconds since the last frame (the caller
// steps the engine with them), and shows the frame the software renderer draws. Frames are paced
// to 60 a second. Ends when the window is closed or `perFrame` returns false.
//
// The window rests when nothing moves: a frame whose draw list, textures and screen size are
// those already shown is neither drawn nor presented, and when nothing is due either (no tween
// playing, no routine waiting for a frame or a condition, and `restFor` allows it) the loop
// sleeps until the next event, the next delayed call or routine that is due, or kMaxRest,
// whichever comes first, then steps the engine by the real time slept.
#include <cstdint>
#include <functional>

#include "engine/platform/Window.h"

namespace engine {

class WindowedLoop {
 public:
  // The longest sleep of a resting window: what changes on its own time without a tween, a
  // delayed call or a routine (a web reply, a per-frame clock) shows within this.
  static constexpr double kMaxRest = 0.1;

  struct Stats {
    int64_t steps = 0;      // frames the engine was stepped
    int64_t presented = 0;  // frames drawn and presented
    int64_t rests = 0;      // sleeps longer than a frame
    double restedSeconds = 0;
  };

  // 0 after a normal end; 1 when the window could not be opened (nothing ran). `restFor` gives
  // how many seconds the caller's scene may go without a step (0 while it must run every frame,
  // such as a match); without it the window presents every frame.
  static int Run(const WindowOptions& options, const std::function<bool(double realDeltaSeconds)>& perFrame,
                 const std::function<double()>& restFor = nullptr);
  // What the last (or the running) loop did.
  static const Stats& LastStats() { return stats_; }

  // Seconds the current engine may go without a step: 0 while a tween plays, else until its
  // next delayed call or routine is due (infinity when none waits).
  static double EngineRestSeconds();

 private:
  static Stats stats_;
};

}  // namespace engine
