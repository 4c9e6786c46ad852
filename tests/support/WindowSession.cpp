/*
 * Runs shell commands to drive a window through xdotool, and gives each test process its own
 * temporary folder, removed when the session ends.
 */
#include "support/WindowSession.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vorn_test {

namespace fs = std::filesystem;

std::string Shell(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  return out;
}

bool PressAt(const std::string& window, double x, double y, int height, double holdSeconds) {
  char hold[32];
  std::snprintf(hold, sizeof hold, "%.2f", holdSeconds);
  // xdotool measures y from the top, so y is flipped: 100 in a window 1280 tall becomes 1180.
  std::string cmd = "xdotool mousemove --window " + window + " " + std::to_string(std::lround(x)) + " " +
                    std::to_string(height - std::lround(y)) + " mousedown 1 sleep " + hold + " mouseup 1 2>&1";
  // Errors are merged into the captured output, so empty text means xdotool raised no complaint.
  return Shell(cmd).empty();
}

void WindowSession::Open(const std::string& prefix) {
  if (!display.ok()) GTEST_SKIP() << "no display and no Xvfb";
  if (!fs::exists("/usr/bin/xdotool")) GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
  program = std::getenv("VORN_PROGRAM");
  ASSERT_NE(program, nullptr) << "VORN_PROGRAM names the program under test";
  dir = fs::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
}

WindowSession::~WindowSession() {
  // dir is still empty when Open skipped or failed early.
  if (!dir.empty()) fs::remove_all(dir);
}

}  // namespace vorn_test
