#pragma once
// The windowed frame loop: opens the window, then each frame handles its events (pointers go to
// the engine's Input), calls `perFrame` with the real seconds since the last frame (the caller
// steps the engine with them), and shows the frame the software renderer draws. Frames are paced
// to 60 a second. Ends when the window is closed or `perFrame` returns false.
#include <functional>

#include "engine/platform/Window.h"

namespace engine {

class WindowedLoop {
 public:
  // 0 after a normal end; 1 when the window could not be opened (nothing ran).
  static int Run(const WindowOptions& options, const std::function<bool(double realDeltaSeconds)>& perFrame);
};

}  // namespace engine
