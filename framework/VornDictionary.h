#pragma once
// One key-value pair of the dictionary store.
#include <string>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornDictionary {
 public:
  VornDictionary() = default;
  VornDictionary(std::string key, std::string value) : mKey(std::move(key)), mValue(std::move(value)) {}

  const std::string& Key() const { return mKey; }
  void SetKey(const std::string& key) { mKey = key; }
  const std::string& Value() const { return mValue; }
  void SetValue(const std::string& value) { mValue = value; }

  // Private fields marked serialisable, kept by both conversions.
  void VisitJson(VornJsonMembers& m) {
    m.Field("mKey", mKey);
    m.Field("mValue", mValue);
  }

 private:
  std::string mKey;
  std::string mValue;
};

}  // namespace Vorn
