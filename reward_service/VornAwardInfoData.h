/*
 * Carries the result of claiming an invitation award, adding amounts to the common answer fields.
 */
#pragma once
// Answer of "getInviteAward".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

class VornAwardInfoData : public VornResultsData {
 public:
  int32_t getAwardType = 0;
  int32_t getTotalContribution = 0;
  int32_t getReceivedAccount = 0;
  // The cash amount is a double, whereas the contribution and account amounts are whole numbers.
  double getTotalCash = 0;

  void VisitJson(VornJsonMembers& m) {
    // Without this call the common fields, `ret` among them, would not be visited.
    VornResultsData::VisitJson(m);
    m.Field("getAwardType", getAwardType);
    m.Field("getTotalContribution", getTotalContribution);
    m.Field("getReceivedAccount", getReceivedAccount);
    m.Field("getTotalCash", getTotalCash);
  }
};

}  // namespace Vorn
