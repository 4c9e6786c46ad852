#pragma once
// Lists of scene transforms by key, set in the scene.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace Vorn {

class VornDictionaryControl : public engine::Component {
 public:
  // The key's list, or an empty list when the key is absent.
  const std::vector<engine::Transform*>& Item(const std::string& key) const {
    static const std::vector<engine::Transform*> none;
    auto it = m_Value.find(key);
    return it == m_Value.end() ? none : it->second;
  }
  int Count() const { return static_cast<int>(m_Value.size()); }
  int ListCount(const std::string& key) const {
    auto it = m_Value.find(key);
    return it == m_Value.end() ? 0 : static_cast<int>(it->second.size());
  }
  bool ContainsKey(const std::string& key) const { return m_Value.count(key) > 0; }

  std::map<std::string, std::vector<engine::Transform*>> m_Value;
};

}  // namespace Vorn
