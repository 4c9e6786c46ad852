/*
 * Adds the list of stored privacy values to the common answer; the emulation also saves this
 * record per strategy.
 */
#pragma once
// Answer of "queryPrivacyData".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornPrivacyInfoData.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

class VornPrivacyInfosData : public VornResultsData {
 public:
  std::optional<std::vector<VornPrivacyInfoData>> getPrivacyInfos;

  void VisitJson(VornJsonMembers& m) {
    // This VisitJson hides the base's, so ret, code and msg would drop out without the call.
    VornResultsData::VisitJson(m);
    m.Field("getPrivacyInfos", getPrivacyInfos);
  }
};

}  // namespace Vorn
