#pragma once
// Answer of "getInstallParams".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornDictionaryInfoData.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

class VornGetInstallParamsData : public VornResultsData {
 public:
  std::optional<std::vector<VornDictionaryInfoData>> param;

  // The text value of the first parameter named exactly `key`; none when there is none.
  std::optional<std::string> GetValue(const std::string& key) const;
  std::optional<std::string> GetUid() const { return GetValue("uid"); }
  std::optional<std::string> GetSourceId() const { return GetValue("sourceId"); }

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("param", param);
  }
};

}  // namespace Vorn
