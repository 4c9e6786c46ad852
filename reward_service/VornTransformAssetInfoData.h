/*
 * Records what an exchange did to one asset, as a change and a total.
 */
#pragma once
// One side of an exchange.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornTransformAssetInfoData {
 public:
  std::optional<std::string> getAssetName;
  // The change and the total are carried separately; neither is computed from the other here.
  double getPrizeDelta = 0;
  double getPrizeTotal = 0;

  void VisitJson(VornJsonMembers& m) {
    m.Field("getAssetName", getAssetName);
    m.Field("getPrizeDelta", getPrizeDelta);
    m.Field("getPrizeTotal", getPrizeTotal);
  }
};

}  // namespace Vorn
