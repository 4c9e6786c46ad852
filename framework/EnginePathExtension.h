#pragma once
// Joins path parts with single forward slashes; back-slashes become forward slashes.
#include <string>
#include <vector>

namespace Vorn {

class EnginePathExtension {
 public:
  static std::string Combine(const std::vector<std::string>& paths);
};

}  // namespace Vorn
