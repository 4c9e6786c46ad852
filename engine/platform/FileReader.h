#pragma once
// The one way the program reads a whole file it is given (settings, configuration, scripts, data
// tables, dictionaries, resources, pictures, sounds): only a regular file is read (a symbolic link
// is followed, and what it names must be one), never a directory, FIFO, socket or device, and never
// more than a size cap, so a link to /dev/zero or a pipe nobody writes cannot fill memory or hold
// the program. Errors come back as a status and a message; nothing throws.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FileReader {
 public:
  static constexpr size_t kDefaultMaxBytes = 64u << 20;

  enum class Status { Ok, Missing, NotAFile, TooLarge, Unreadable };
  struct Result {
    Status status = Status::Unreadable;
    std::string error;  // what went wrong, naming the path; empty when Ok
    bool ok() const { return status == Status::Ok; }
    explicit operator bool() const { return ok(); }
  };

  static Result ReadBytes(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes = kDefaultMaxBytes);
  static Result ReadText(const std::string& path, std::string& out, size_t maxBytes = kDefaultMaxBytes);
  // What reading would meet, without reading: Ok for a regular file within the cap.
  static Result Check(const std::string& path, size_t maxBytes = kDefaultMaxBytes);
};

}  // namespace engine
