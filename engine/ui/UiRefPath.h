#pragma once
// References between components of one UI subtree survive copying (Instantiate) as paths: a copy
// records where the original's referenced object lies below the original, and the copy resolves
// the same path below itself when it wakes.
#include <optional>
#include <string>

namespace engine {

class GameObject;
class Transform;

class UiRefPath {
 public:
  // "" for `to` itself, "A/B" for a descendant, nothing otherwise.
  static std::optional<std::string> Of(const Transform* from, const Transform* to);
  static Transform* Resolve(const Transform* from, const std::optional<std::string>& path);
};

}  // namespace engine
