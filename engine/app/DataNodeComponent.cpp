/*
 * Resolves text paths to nodes of one tree. SplitPath cuts a path into names, and the lookups walk
 * down from root_ one name at a time; GetNode gives up at the first missing name, while
 * GetOrAddNode, and SetData through it, creates what is missing.
 */
#include "engine/app/DataNodeComponent.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Player/Score gives Player and Score; an empty path, a separator at either end or two in a row
// gives false, possibly with some names already in parts.
bool SplitPath(const std::string& path, std::vector<std::string>& parts) {
  parts.clear();
  std::string cur;
  for (char c : path) {
    if (c == '.' || c == '/') {
      if (cur.empty()) return false;
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (cur.empty()) return false;
  parts.push_back(cur);
  return true;
}
}  // namespace

DataNode* DataNodeComponent::GetNode(const std::string& path) const {
  std::vector<std::string> parts;
  if (!SplitPath(path, parts)) return nullptr;
  const DataNode* n = &root_;
  for (auto& p : parts) {
    n = n->GetChild(p);
    if (!n) return nullptr;
  }
  return const_cast<DataNode*>(n);
}

DataNode* DataNodeComponent::GetOrAddNode(const std::string& path) {
  std::vector<std::string> parts;
  if (!SplitPath(path, parts)) {
    Log::Error("Data node path '" + path + "' is invalid.");
    return nullptr;
  }
  DataNode* n = &root_;
  for (auto& p : parts) n = n->GetOrAddChild(p);
  return n;
}

bool DataNodeComponent::RemoveNode(const std::string& path) {
  // A valid path has at least one name, so this is never the root.
  DataNode* n = GetNode(path);
  return n && n->parent() && n->parent()->RemoveChild(n->name());
}

bool DataNodeComponent::SetData(const std::string& path, std::any value) {
  DataNode* n = GetOrAddNode(path);
  if (!n) return false;
  n->SetData(std::move(value));
  return true;
}

}  // namespace engine
