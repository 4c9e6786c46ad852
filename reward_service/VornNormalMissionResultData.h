/*
 * Reports one asset's change and total, next to a list of asset amounts, on top of the common
 * result fields.
 */
#pragma once
// Answer of "doMission" and "doCustomRulesMission".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornNormalAssetStockData.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

class VornNormalMissionResultData : public VornResultsData {
 public:
  std::optional<std::string> getAssetName;
  // Change and total are separate values from the answer; nothing here computes one from the other
  // or checks that they agree.
  double getDeltaAmount = 0;
  double getTotalAmount = 0;
  std::optional<std::vector<VornNormalAssetStockData>> getAssetList;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("getAssetName", getAssetName);
    m.Field("getDeltaAmount", getDeltaAmount);
    m.Field("getTotalAmount", getTotalAmount);
    m.Field("getAssetList", getAssetList);
  }
};

}  // namespace Vorn
