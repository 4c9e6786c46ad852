#pragma once
// Localised texts of the progression forms: a key's text, with "{0}" filled when a value is given.
#include <optional>
#include <string>

namespace Vorn::Main {

class ProgressionText {
 public:
  static std::string Get(const std::string& key);
  static std::string Get(const std::string& key, std::optional<int> value);
};

}  // namespace Vorn::Main
