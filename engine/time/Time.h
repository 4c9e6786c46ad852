#pragma once
// Game time. The engine keeps one TimeState; the static Time accessors read the current engine's.
#include <cstdint>

namespace engine {

struct TimeState {
  double time = 0;               // scaled seconds since start
  double unscaledTime = 0;       // real seconds of frames since start
  double deltaTime = 0;          // scaled seconds of this frame
  double unscaledDeltaTime = 0;  // real seconds of this frame
  double fixedTime = 0;
  double fixedDeltaTime = 1.0 / 60.0;
  double timeScale = 1;
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  static float deltaTime();  // fixedDeltaTime while in a physics step
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float fixedTime();
  static float timeScale();
  static void SetTimeScale(float scale);  // 0 pauses game time
  static float realtimeSinceStartup();    // unscaled time of the frame loop
  static int64_t frameCount();
};

}  // namespace engine
