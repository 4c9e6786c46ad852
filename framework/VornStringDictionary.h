#pragma once
// Text-to-text dictionary set in the scene; kept as parallel key and value lists and rebuilt into
// a map when loaded.
#include <map>
#include <string>
#include <vector>

namespace Vorn {

class VornStringDictionary {
 public:
  std::vector<std::string> mKeys;
  std::vector<std::string> mValues;

  // Rebuilds the map from the two lists (a later duplicate key wins).
  void OnAfterDeserialize();
  void Set(const std::string& key, const std::string& value);
  bool ContainsKey(const std::string& key) const { return map_.count(key) > 0; }
  bool TryGetValue(const std::string& key, std::string& value) const;
  // The value, or the empty text when absent.
  std::string Get(const std::string& key) const;
  bool Remove(const std::string& key);
  int Count() const { return static_cast<int>(map_.size()); }
  const std::map<std::string, std::string>& map() const { return map_; }

 private:
  std::map<std::string, std::string> map_;
};

}  // namespace Vorn
