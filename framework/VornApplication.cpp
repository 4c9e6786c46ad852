/*
 * Keeps the data path and product name in function-local statics, built on first use, so static
 * initialisers elsewhere can call in at any time.
 */
#include "framework/VornApplication.h"

#include <cstdlib>

namespace Vorn {

namespace {
std::string& PathSetting() {
  static std::string path;
  return path;
}
std::string& ProductSetting() {
  static std::string name = "partyplay";
  return name;
}
}  // namespace

void VornApplication::SetPersistentDataPath(const std::string& path) { PathSetting() = path; }

std::string VornApplication::GetPersistentDataPath() {
  // Setting an empty path brings the default back.
  if (!PathSetting().empty()) return PathSetting();
  return DefaultPersistentDataPath();
}

std::string VornApplication::DefaultPersistentDataPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over in favour of HOME.
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/" + ProductSetting();
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/" + ProductSetting();
  // Relative to the working directory, for instance "./partyplay-data".
  return "./" + ProductSetting() + "-data";
}

const std::string& VornApplication::productName() { return ProductSetting(); }

void VornApplication::SetProductName(const std::string& name) { ProductSetting() = name; }

}  // namespace Vorn
