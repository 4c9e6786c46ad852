#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vorn_test {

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
      if (fd >= 0) flock(fd, LOCK_EX);
    }
    ~StartLock() {
      if (fd >= 0) close(fd);
    }
  } lock;
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    std::string fd = std::to_string(fds[1]);
    execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x1400x24", "-nolisten", "tcp",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char buf[32] = {0};
  // Xvfb writes the display number when ready; give up after 20 s.
  pollfd pfd{fds[0], POLLIN, 0};
  ssize_t n = poll(&pfd, 1, 20000) == 1 ? read(fds[0], buf, sizeof(buf) - 1) : 0;
  close(fds[0]);
  if (n <= 0) return;
  std::string num(buf, static_cast<size_t>(n));
  while (!num.empty() && (num.back() == '\n' || num.back() == ' ')) num.pop_back();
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
