/*
 * Adds both sides of a transformation, origin and destination, and a list of asset amounts to the
 * common result fields.
 */
#pragma once
// Answer of "transform".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornNormalAssetStockData.h"
#include "reward_service/VornResultsData.h"
#include "reward_service/VornTransformAssetInfoData.h"

namespace Vorn {

class VornNormalTransformResultData : public VornResultsData {
 public:
  // Both pointers start null, so check each one before use; one being set says nothing about the
  // other.
  std::shared_ptr<VornTransformAssetInfoData> getOriginAsset;
  std::shared_ptr<VornTransformAssetInfoData> getDestinationAsset;
  std::optional<std::vector<VornNormalAssetStockData>> getAssetList;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("getOriginAsset", getOriginAsset);
    m.Field("getDestinationAsset", getDestinationAsset);
    m.Field("getAssetList", getAssetList);
  }
};

}  // namespace Vorn
