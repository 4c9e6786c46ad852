#include "framework/VornGroupDictionary.h"

#include <algorithm>

namespace Vorn {

void VornGroupDictionary::OnAfterDeserialize() {
  map_.clear();
  size_t n = std::min(mKeys.size(), mValues.size());
  for (size_t i = 0; i < n; ++i) map_[mKeys[i]] = mValues[i];
}

void VornGroupDictionary::Set(const std::string& key, const VornGroup& value) {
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

bool VornGroupDictionary::TryGetValue(const std::string& key, VornGroup& value) const {
  auto it = map_.find(key);
  if (it == map_.end()) return false;
  value = it->second;
  return true;
}

const VornGroup* VornGroupDictionary::Find(const std::string& key) const {
  auto it = map_.find(key);
  return it == map_.end() ? nullptr : &it->second;
}

bool VornGroupDictionary::Remove(const std::string& key) {
  auto it = std::find(mKeys.begin(), mKeys.end(), key);
  if (it != mKeys.end()) {
    size_t i = size_t(it - mKeys.begin());
    mKeys.erase(it);
    if (i < mValues.size()) mValues.erase(mValues.begin() + long(i));
  }
  return map_.erase(key) > 0;
}

}  // namespace Vorn
