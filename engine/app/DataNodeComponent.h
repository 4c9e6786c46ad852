#pragma once
// The data-node component: a tree of named values reached by paths of names separated by '.' or
// '/' ("Player.Score"). Empty path parts are not valid names.
#include <any>
#include <string>

#include "engine/app/DataNode.h"
#include "engine/app/FrameworkComponent.h"

namespace engine {

class DataNodeComponent : public FrameworkComponent {
 public:
  DataNodeComponent() : root_("<Root>") {}

  DataNode& Root() { return root_; }
  // nullptr when absent or the path is not valid.
  DataNode* GetNode(const std::string& path) const;
  DataNode* GetOrAddNode(const std::string& path);
  bool RemoveNode(const std::string& path);

  template <class T> T GetData(const std::string& path, T defaultValue) const {
    DataNode* n = GetNode(path);
    return n ? n->GetData<T>(defaultValue) : defaultValue;
  }
  bool SetData(const std::string& path, std::any value);
  void Clear() { root_.Clear(); }

 private:
  DataNode root_;
};

}  // namespace engine
