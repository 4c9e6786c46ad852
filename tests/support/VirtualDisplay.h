#pragma once
// A display for tests that open windows: the one in DISPLAY, else an Xvfb started on a free
// display number for the life of the object (ok() is false when neither is there).
#include <sys/types.h>

namespace vorn_test {

// Test processes that start an X server (through this class) take this lock while the server
// picks its display number, so that two never pick the same one at once.
inline constexpr const char* kXServerStartLock = "/tmp/partyplay-tests-xserver.lock";

class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  bool ok() const { return ok_; }

 private:
  pid_t pid_ = -1;
  bool ok_ = false;
};

}  // namespace vorn_test
