#include "framework/VornStringDictionary.h"

#include <algorithm>

namespace Vorn {

void VornStringDictionary::OnAfterDeserialize() {
  map_.clear();
  size_t n = std::min(mKeys.size(), mValues.size());
  for (size_t i = 0; i < n; ++i) map_[mKeys[i]] = mValues[i];
}

void VornStringDictionary::Set(const std::string& key, const std::string& value) {
  // A key missing from the map is missing from the lists too, so a new key needs no search
  // (a configuration of many members stays linear to apply).
  auto it = map_.count(key) == 0 ? mKeys.end() : std::find(mKeys.begin(), mKeys.end(), key);
  if (it == mKeys.end()) {
    mKeys.push_back(key);
    mValues.resize(mKeys.size() - 1);
    mValues.push_back(value);
  } else {
    size_t i = size_t(it - mKeys.begin());
    if (i < mValues.size()) mValues[i] = value;
  }
  map_[key] = value;
}

bool VornStringDictionary::TryGetValue(const std::string& key, std::string& value) const {
  auto it = map_.find(key);
  if (it == map_.end()) return false;
  value = it->second;
  return true;
}

std::string VornStringDictionary::Get(const std::string& key) const {
  auto it = map_.find(key);
  return it == map_.end() ? std::string() : it->second;
}

bool VornStringDictionary::Remove(const std::string& key) {
  auto it = std::find(mKeys.begin(), mKeys.end(), key);
  if (it != mKeys.end()) {
    size_t i = size_t(it - mKeys.begin());
    mKeys.erase(it);
    if (i < mValues.size()) mValues.erase(mValues.begin() + long(i));
  }
  return map_.erase(key) > 0;
}

}  // namespace Vorn
