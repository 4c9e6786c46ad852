/*
 * Pairs an asset name with its amount; the asset, mission and transform answers hold lists of
 * these.
 */
#pragma once
// The amount held of one asset.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornNormalAssetStockData {
 public:
  std::optional<std::string> getAssetName;
  // A double, so fractional amounts are kept.
  double getAssetAmount = 0;

  void VisitJson(VornJsonMembers& m) {
    m.Field("getAssetName", getAssetName);
    m.Field("getAssetAmount", getAssetAmount);
  }
};

}  // namespace Vorn
