#pragma once
// Text-to-group dictionary set in the scene; kept as parallel key and value lists and rebuilt into
// a map when loaded.
#include <map>
#include <string>
#include <vector>

#include "framework/VornGroup.h"

namespace Vorn {

class VornGroupDictionary {
 public:
  std::vector<std::string> mKeys;
  std::vector<VornGroup> mValues;

  // Rebuilds the map from the two lists (a later duplicate key wins).
  void OnAfterDeserialize();
  void Set(const std::string& key, const VornGroup& value);
  bool ContainsKey(const std::string& key) const { return map_.count(key) > 0; }
  bool TryGetValue(const std::string& key, VornGroup& value) const;
  // The group, or nullptr when absent.
  const VornGroup* Find(const std::string& key) const;
  bool Remove(const std::string& key);
  int Count() const { return static_cast<int>(map_.size()); }
  const std::map<std::string, VornGroup>& map() const { return map_; }

 private:
  std::map<std::string, VornGroup> map_;
};

}  // namespace Vorn
