/*
 * Pairs an asset's name with its exchange rate.
 */
#pragma once
// One asset of a strategy.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornStrategyAssetData {
 public:
  std::optional<std::string> getAssetName;
  // The emulation picks this from the table's per-strategy rates and widens it from float.
  double getExchangeRate = 0;

  void VisitJson(VornJsonMembers& m) {
    m.Field("getAssetName", getAssetName);
    m.Field("getExchangeRate", getExchangeRate);
  }
};

}  // namespace Vorn
