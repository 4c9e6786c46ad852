/*
 * Adds a user id, a strategy id and two lists, of asset stocks and of withdrawal records, to the
 * common result fields.
 */
#pragma once
// Answer of "queryAssetInfo".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornNormalAssetStockData.h"
#include "reward_service/VornResultsData.h"
#include "reward_service/VornStrategyWithdrawRecordData.h"

namespace Vorn {

class VornNormalAssetsInfoData : public VornResultsData {
 public:
  std::optional<std::string> getUid;
  // An integer here, while ChangerStrategyId takes the id as text, so convert it before passing it
  // on.
  int32_t getStrategyId = 0;
  // Either list can be absent without the other.
  std::optional<std::vector<VornNormalAssetStockData>> getAssetStockList;
  std::optional<std::vector<VornStrategyWithdrawRecordData>> getWithdrawRecords;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("getUid", getUid);
    m.Field("getStrategyId", getStrategyId);
    m.Field("getAssetStockList", getAssetStockList);
    m.Field("getWithdrawRecords", getWithdrawRecords);
  }
};

}  // namespace Vorn
