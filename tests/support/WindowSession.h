#pragma once
// What the tests that drive the program's window under Xvfb share: a display, xdotool, the program
// under test (VORN_PROGRAM) and a fresh folder for the run, and presses with the X server's own
// pointer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/VirtualDisplay.h"

namespace vorn_test {

// The standard output of a shell command (the tests' own fixed commands only).
std::string Shell(const std::string& cmd);

// Presses and releases the left button at a point of the window (origin bottom-left, the window
// `height` pixels tall), in two separate moments as a hand does. False when xdotool complained.
bool PressAt(const std::string& window, double x, double y, int height = 1280, double holdSeconds = 0.2);

// Skips the test without a display or xdotool; makes `dir` (named after `prefix` and the process)
// and removes it afterwards.
class WindowSession {
 public:
  // Call from SetUp: skips the test (or fails it) when it cannot run, and gtest then leaves out
  // its body.
  void Open(const std::string& prefix);
  ~WindowSession();

  VirtualDisplay display;
  const char* program = nullptr;
  std::filesystem::path dir;
};

}  // namespace vorn_test
