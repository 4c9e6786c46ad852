/*
 * Adds the asset stocks to the common answer, in one shape for three withdrawal commands. The
 * emulation routes all three to the same withdraw handler.
 */
#pragma once
// Answer of "withdrawNew", "extremeWithdrawNew" and "globalWithdraw".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornNormalAssetStockData.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

class VornWithdrawData : public VornResultsData {
 public:
  std::optional<std::vector<VornNormalAssetStockData>> getAssetList;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("getAssetList", getAssetList);
  }
};

}  // namespace Vorn
