/*
 * Holds two process-wide folder names, deriving the persistent one from the environment when it is
 * read while empty.
 */
#include "engine/core/AppPaths.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {
std::string& Persistent() {
  static std::string dir;
  return dir;
}
std::string& Data() {
  static std::string dir;
  return dir;
}
}  // namespace

const std::string& AppPaths::PersistentDataPath() {
  std::string& dir = Persistent();
  if (dir.empty()) {
    // A variable that is set but empty counts as unset; with neither usable, the folder is
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
      dir = std::string(xdg) + "/partyplay";
    else if (const char* home = std::getenv("HOME"); home && *home)
      dir = std::string(home) + "/.local/share/partyplay";
    else
      dir = "partyplay-data";
  }
  return dir;
}

void AppPaths::SetPersistentDataPath(const std::string& dir) { Persistent() = dir; }
const std::string& AppPaths::DataPath() { return Data(); }
void AppPaths::SetDataPath(const std::string& dir) { Data() = dir; }

bool AppPaths::EnsureDirectory(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // create_directories returns false for a folder that already exists, so the result is checked
  // separately.
  return std::filesystem::is_directory(dir, ec);
}

}  // namespace engine
