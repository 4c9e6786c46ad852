/*
 * Describes one exchange rule, an amount of the origin asset against an amount of the exchange
 * asset.
 */
#pragma once
// One exchange between assets of a strategy.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornStrategyExchangeTaskData {
 public:
  std::optional<std::string> getExchangeId;
  std::optional<std::string> getOriginAssetName;
  // Each amount belongs to the asset named just before it: 100 here and 1 in
  // getExchangeAssetAmount pair 100 of the first with 1 of the second.
  double getOriginAssetAmount = 0;
  std::optional<std::string> getExchangeAssetName;
  double getExchangeAssetAmount = 0;

  void VisitJson(VornJsonMembers& m) {
    m.Field("getExchangeId", getExchangeId);
    m.Field("getOriginAssetName", getOriginAssetName);
    m.Field("getOriginAssetAmount", getOriginAssetAmount);
    m.Field("getExchangeAssetName", getExchangeAssetName);
    m.Field("getExchangeAssetAmount", getExchangeAssetAmount);
  }
};

}  // namespace Vorn
