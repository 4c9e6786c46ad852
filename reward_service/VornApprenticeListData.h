/*
 * Groups apprentice records under a level and passes both to the JSON visitor, which reaches the
 * nested records through their own VisitJson.
 */
#pragma once
// The apprentices of one level.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornApprenticeInfoData.h"

namespace Vorn {

class VornApprenticeListData {
 public:
  // Text here, while VornBriselManager::GetApprenticeList asks with an integer level.
  std::optional<std::string> level;
  std::optional<std::vector<VornApprenticeInfoData>> getApprenticeList;

  void VisitJson(VornJsonMembers& m) {
    m.Field("level", level);
    m.Field("getApprenticeList", getApprenticeList);
  }
};

}  // namespace Vorn
