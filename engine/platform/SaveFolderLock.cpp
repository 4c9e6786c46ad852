/*
 * Takes an flock on a file in the save folder and keeps its descriptor open for as long as the
 * lock is held. The process id in the file only serves the refusal message; the lock itself
 * decides who owns the folder.
 */
#include "engine/platform/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

SaveFolderLock::~SaveFolderLock() { Release(); }

bool SaveFolderLock::Acquire(const std::string& folder, std::string& error) {
  // flock conflicts between separate opens even within one process, so a lock already held here
  // would block its own renewal.
  Release();
  const std::string path = (folder.empty() ? std::string(".") : folder) + "/" + kFileName;
  // Opened without O_TRUNC, since the file may still carry another holder's id. O_CLOEXEC keeps
  // programs started by exec from inheriting the descriptor and the lock.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    error = "cannot make the lock file '" + path + "': " + std::strerror(errno);
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Kept before pread and close can change errno.
    const int e = errno;
    char holder[32] = {0};
    ssize_t n = ::pread(fd, holder, sizeof(holder) - 1, 0);
    std::string pid = n > 0 ? std::string(holder, static_cast<size_t>(n)) : std::string();
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    ::close(fd);
    if (e == EWOULDBLOCK) {
      error = "the save folder '" + folder + "' is in use by another running program" +
              (pid.empty() ? std::string() : " (process " + pid + ")") +
              "; close it first or choose another save folder";
    } else {
      error = "cannot lock '" + path + "': " + std::strerror(e);
    }
    return false;
  }
  // Ours now: record who holds it, for the message of a second program.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // The lock holds without the note.
  }
  fd_ = fd;
  return true;
}

void SaveFolderLock::Release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  // Makes a repeated Release, such as the destructor's, do nothing.
  fd_ = -1;
}

}  // namespace engine
