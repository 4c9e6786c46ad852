#pragma once
// The device's unique identifier on the desktop: a random identifier made the first time and kept
// in the save folder, so every later run reports the same one.
#include <string>

namespace Vorn {

class DeviceIdentifier {
 public:
  static constexpr const char* FileName = "DeviceId";

  // The identifier kept in `folder`; a missing or unreadable one is replaced by a new random
  // identifier (32 lowercase hexadecimal digits), written back when the folder can be written.
  static std::string LoadOrCreate(const std::string& folder);
  static bool IsValid(const std::string& id);
};

}  // namespace Vorn
