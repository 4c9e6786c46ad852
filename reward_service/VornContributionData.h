/*
 * Adds two whole-number contribution figures to the common result fields.
 */
#pragma once
// Answer of "genContribution" and "getContribution".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

class VornContributionData : public VornResultsData {
 public:
  // Both figures start at 0, so a 0 alone does not show that the answer carried them.
  int32_t getTotalContribution = 0;
  int32_t getReceivedContribution = 0;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("getTotalContribution", getTotalContribution);
    m.Field("getReceivedContribution", getReceivedContribution);
  }
};

}  // namespace Vorn
