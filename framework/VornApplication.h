#pragma once
// Where the program keeps its files: the persistent data folder (from --save-dir, else the user's
// data folder: $XDG_DATA_HOME/partyplay or ~/.local/share/partyplay) and the product name.
#include <string>

namespace Vorn {

class VornApplication {
 public:
  static void SetPersistentDataPath(const std::string& path);
  // The folder set last, else the user's data folder for the program.
  static std::string GetPersistentDataPath();
  static std::string DefaultPersistentDataPath();
  static const std::string& productName();
  static void SetProductName(const std::string& name);
};

}  // namespace Vorn
