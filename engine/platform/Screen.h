#pragma once
// The screen: its size in pixels (that of the window, or the headless screen size) and a request
// to change the resolution. With a window open the request resizes the window; headless it sets
// the screen size the frame is drawn at.
#include <functional>

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static bool fullScreen() { return fullScreen_; }
  static void SetResolution(int width, int height, bool fullScreen);
  // Installed by the open window; nullptr when none.
  static void SetResolutionHandler(std::function<void(int, int, bool)> handler) { handler_ = std::move(handler); }

 private:
  static inline bool fullScreen_ = false;
  static inline std::function<void(int, int, bool)> handler_;
};

// Facts about the device.
class SystemInfo {
 public:
  // Physical memory in megabytes (0 when unknown).
  static int systemMemorySize();
};

}  // namespace engine
