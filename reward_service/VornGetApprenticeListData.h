/*
 * Adds a list of apprentice records, held by value, to the common result fields.
 */
#pragma once
// Answer of "getApprenticeList".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornApprenticeInfoData.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

class VornGetApprenticeListData : public VornResultsData {
 public:
  // An absent list is distinct from an empty one, so check for a value before looping.
  std::optional<std::vector<VornApprenticeInfoData>> getApprenticeList;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("getApprenticeList", getApprenticeList);
  }
};

}  // namespace Vorn
