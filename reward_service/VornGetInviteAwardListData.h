/*
 * Adds a list of award records to the common result fields.
 */
#pragma once
// Answer of "getInviteAwardList".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornInviteAwardData.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

class VornGetInviteAwardListData : public VornResultsData {
 public:
  std::optional<std::vector<VornInviteAwardData>> getList;

  void VisitJson(VornJsonMembers& m) {
    // The inherited fields must be visited too, since SendAnswered takes `ret` from this same
    // record.
    VornResultsData::VisitJson(m);
    m.Field("getList", getList);
  }
};

}  // namespace Vorn
