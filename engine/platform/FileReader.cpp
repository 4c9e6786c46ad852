/*
 * Opens a path once, checks the opened descriptor with fstat and reads from that same descriptor,
 * so the checks and the bytes concern one file even if the path is replaced meanwhile. Open hands
 * out a descriptor only together with Ok, and its caller must close it. ReadAll collects into a
 * local container and moves it out at the end, so a failed read leaves the caller's output as it
 * was.
 */
#include "engine/platform/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

using Result = FileReader::Result;

Result Fail(FileReader::Status status, const std::string& path, const std::string& why) {
  return Result{status, "'" + path + "' " + why};
}

// Called once S_ISREG has failed; the last line covers types that none of the tests name.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a directory, not a file";
  if (S_ISFIFO(mode)) return "is a pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
  if (S_ISSOCK(mode)) return "is a socket, not a file";
  return "is not a regular file";
}

std::string TooLargeText(size_t maxBytes) {
  return "is larger than the limit of " + std::to_string(maxBytes) + " bytes";
}

// Opens `path` for reading when it is a regular file within the cap; fd is -1 otherwise.
Result Open(const std::string& path, size_t maxBytes, int& fd, size_t& size) {
  fd = -1;
  // Non-blocking, so that opening a FIFO returns at once; the type check below refuses it.
  int f = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (f < 0) {
    int e = errno;
    // ENOTDIR means that a parent in the path is not a directory, as in "a.txt/b", so it counts as
    // missing too.
    if (e == ENOENT || e == ENOTDIR) return Fail(FileReader::Status::Missing, path, "does not exist");
    return Fail(FileReader::Status::Unreadable, path, std::string("can not be opened: ") + std::strerror(e));
  }
  struct stat st {};
  if (::fstat(f, &st) != 0) {
    // Saved first, because close may overwrite errno.
    int e = errno;
    ::close(f);
    return Fail(FileReader::Status::Unreadable, path, std::string("can not be read: ") + std::strerror(e));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(f);
    return Fail(FileReader::Status::NotAFile, path, KindOf(st.st_mode));
  }
  // The sign is tested before the cast, which would turn a negative size into a huge one. A size
  // equal to the cap passes.
  if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > maxBytes) {
    ::close(f);
    return Fail(FileReader::Status::TooLarge, path, TooLargeText(maxBytes));
  }
  fd = f;
  size = static_cast<size_t>(st.st_size);
  return Result{FileReader::Status::Ok, {}};
}

template <class Out> Result ReadAll(const std::string& path, Out& out, size_t maxBytes) {
  int fd = -1;
  size_t size = 0;
  Result r = Open(path, maxBytes, fd, size);
  if (!r) return r;
  Out data;
  // Only a hint: the loop reads to the end of the file, whatever size was reported.
  data.reserve(size);
  char buffer[65536];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof(buffer));
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      return Fail(FileReader::Status::Unreadable, path, std::string("can not be read: ") + std::strerror(e));
    }
    // The data held never exceeds the cap, so the subtraction below cannot wrap: with a cap of 100
    // and 90 held, 10 more bytes pass and 11 are refused.
    if (n == 0) break;
    // The file may grow while it is read; the cap holds all the same.
    if (static_cast<size_t>(n) > maxBytes - data.size()) {
      ::close(fd);
      return Fail(FileReader::Status::TooLarge, path, TooLargeText(maxBytes));
    }
    data.insert(data.end(), buffer, buffer + n);
  }
  ::close(fd);
  out = std::move(data);
  return r;
}

}  // namespace

FileReader::Result FileReader::ReadBytes(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes) {
  return ReadAll(path, out, maxBytes);
}

FileReader::Result FileReader::ReadText(const std::string& path, std::string& out, size_t maxBytes) {
  return ReadAll(path, out, maxBytes);
}

FileReader::Result FileReader::Check(const std::string& path, size_t maxBytes) {
  int fd = -1;
  size_t size = 0;
  Result r = Open(path, maxBytes, fd, size);
  if (fd >= 0) ::close(fd);
  return r;
}

}  // namespace engine
