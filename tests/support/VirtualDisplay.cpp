#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace vorn_test {

// Starts Xvfb on a free display and returns the number it reports, or "" (the server stopped).
std::string VirtualDisplay::StartServer() {
  int fds[2];
  if (pipe(fds) != 0) return "";
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    std::string fd = std::to_string(fds[1]);
    execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1400x1400x24", "-nolisten", "tcp",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  // Xvfb writes the display number when ready; give up after 20 s. A signal to this process
  // interrupts the wait but not the start, so the wait goes on.
  std::string num;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (num.empty() || num.back() != '\n') {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd pfd{fds[0], POLLIN, 0};
    const int ready = poll(&pfd, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready != 1) break;
    char buf[32];
    const ssize_t n = read(fds[0], buf, sizeof(buf));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    num.append(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  while (!num.empty() && (num.back() == '\n' || num.back() == ' ')) num.pop_back();
  if (num.empty() && pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  return num;
}

VirtualDisplay::VirtualDisplay() {
  const char* d = std::getenv("DISPLAY");
  if (d && *d) {
    ok_ = true;
    return;
  }
  if (!std::filesystem::exists("/usr/bin/Xvfb")) return;
  // Held until the server has its display; closing the descriptor releases it.
  struct StartLock {
    int fd = open(kXServerStartLock, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    StartLock() {
      while (fd >= 0 && flock(fd, LOCK_EX) != 0 && errno == EINTR) continue;
    }
    ~StartLock() {
      if (fd >= 0) close(fd);
    }
  } lock;
  // A start that reports no display number is tried again: the server may lose a race for a
  // display's socket with servers of other test processes.
  std::string num;
  for (int attempt = 0; attempt < 3 && num.empty(); ++attempt) num = StartServer();
  if (num.empty()) return;
  setenv("DISPLAY", (":" + num).c_str(), 1);
  ok_ = true;
}

VirtualDisplay::~VirtualDisplay() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    unsetenv("DISPLAY");
  }
}

}  // namespace vorn_test
