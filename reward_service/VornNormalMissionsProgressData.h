/*
 * Adds a list of per-mission progress records to the common result fields.
 */
#pragma once
// Answer of "queryProgress".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornMissionProgressData.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

class VornNormalMissionsProgressData : public VornResultsData {
 public:
  // No value means no list was read, which is not the same as an empty list.
  std::optional<std::vector<VornMissionProgressData>> getMissionList;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("getMissionList", getMissionList);
  }
};

}  // namespace Vorn
