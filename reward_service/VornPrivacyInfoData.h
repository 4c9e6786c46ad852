/*
 * Holds one keyed text with its create and update times, and lists them once for both JSON
 * directions.
 */
#pragma once
// One stored privacy value.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornPrivacyInfoData {
 public:
  std::optional<std::string> getPrivacyKey;
  std::optional<std::string> getPrivacyValue;
  int64_t getCreateTime = 0;
  int64_t getUpdateTime = 0;

  // The quoted names are the JSON keys, so renaming one stops records already saved from being
  // read back.
  void VisitJson(VornJsonMembers& m) {
    m.Field("getPrivacyKey", getPrivacyKey);
    m.Field("getPrivacyValue", getPrivacyValue);
    m.Field("getCreateTime", getCreateTime);
    m.Field("getUpdateTime", getUpdateTime);
  }
};

}  // namespace Vorn
