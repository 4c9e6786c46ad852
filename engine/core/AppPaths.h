#pragma once
// Folders the program works with: the persistent data folder (saves, logs) and the read-only
// data folder (tables, dictionaries, templates).
#include <string>

namespace engine {

class AppPaths {
 public:
  // --save-dir, else $XDG_DATA_HOME/partyplay or ~/.local/share/partyplay.
  static const std::string& PersistentDataPath();
  static void SetPersistentDataPath(const std::string& dir);
  static const std::string& DataPath();
  static void SetDataPath(const std::string& dir);
  // Creates the folder (and its parents) when missing; false when it cannot be made.
  static bool EnsureDirectory(const std::string& dir);
};

}  // namespace engine
