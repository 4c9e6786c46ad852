/*
 * Adds one nested group record to the common result fields.
 */
#pragma once
// Answer of "getSectInfo".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornResultsData.h"
#include "reward_service/VornSectInfoData.h"

namespace Vorn {

class VornGetSectInfoData : public VornResultsData {
 public:
  // Held by pointer and null at first, so check it before reading the group's details.
  std::shared_ptr<VornSectInfoData> tongInfo;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("tongInfo", tongInfo);
  }
};

}  // namespace Vorn
