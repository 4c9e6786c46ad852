/*
 * Turns a reference inside a subtree into a relative name path and back.
 */
#include "engine/ui/UiRefPath.h"

#include "engine/core/GameObject.h"

namespace engine {

std::optional<std::string> UiRefPath::Of(const Transform* from, const Transform* to) {
  if (!from || !to) return std::nullopt;
  std::string path;
  // Climbs from the target, prepending names: Mark, then Row/Mark, stopping before `from` adds its
  // own. Running out of parents means the target lies outside.
  for (const Transform* t = to; t; t = t->parent()) {
    if (t == from) return path;
    const std::string& n = t->gameObject()->name();
    path = path.empty() ? n : n + "/" + path;
  }
  return std::nullopt;
}

Transform* UiRefPath::Resolve(const Transform* from, const std::optional<std::string>& path) {
  if (!from || !path) return nullptr;
  if (path->empty()) return const_cast<Transform*>(from);
  return from->Find(*path);
}

}  // namespace engine
