/*
 * Pairs a group's chief with its apprentice lists, so both travel as one JSON record.
 */
#pragma once
// An invitation group.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornApprenticeListData.h"
#include "reward_service/VornChiefInfoData.h"

namespace Vorn {

class VornSectInfoData {
 public:
  // Null until set; copies of this record share the chief object instead of duplicating it.
  std::shared_ptr<VornChiefInfoData> chiefInfo;
  std::optional<std::vector<VornApprenticeListData>> getApprenticeMap;

  void VisitJson(VornJsonMembers& m) {
    m.Field("chiefInfo", chiefInfo);
    m.Field("getApprenticeMap", getApprenticeMap);
  }
};

}  // namespace Vorn
