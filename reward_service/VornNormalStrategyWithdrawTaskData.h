/*
 * Describes what a withdrawal task costs and pays: a cost in assets, a reward amount with country
 * and currency, and frequency settings. It only holds data and applies no limit itself.
 */
#pragma once
// One withdrawal task of a strategy.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornNormalStrategyWithdrawTaskData {
 public:
  std::optional<std::string> getId;
  std::optional<std::string> getName;
  double getRewardAmount = 0;
  double getCostAssets = 0;
  // This field and `getFrequencyType` use the same keys and types as in VornMissionProgressData.
  int32_t getFrequency = 0;
  std::optional<std::string> getAssetName;
  int32_t getFrequencyType = 0;
  // Its key starts with `is`, unlike the `get` keys of the other members.
  bool isExtreme = false;
  int32_t getRewardType = 0;
  std::optional<std::string> getCountryCode;
  std::optional<std::string> getCurrency;

  void VisitJson(VornJsonMembers& m) {
    m.Field("getId", getId);
    m.Field("getName", getName);
    m.Field("getRewardAmount", getRewardAmount);
    m.Field("getCostAssets", getCostAssets);
    m.Field("getFrequency", getFrequency);
    m.Field("getAssetName", getAssetName);
    m.Field("getFrequencyType", getFrequencyType);
    m.Field("isExtreme", isExtreme);
    m.Field("getRewardType", getRewardType);
    m.Field("getCountryCode", getCountryCode);
    m.Field("getCurrency", getCurrency);
  }
};

}  // namespace Vorn
