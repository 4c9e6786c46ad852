/*
 * Describes one mission: the asset it pays, how often it may count and how its prize is set.
 */
#pragma once
// One mission of a strategy.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornStrategyMissionTaskData {
 public:
  std::optional<std::string> getId;
  std::optional<std::string> getName;
  std::optional<std::string> getAssetName;
  int32_t getFrequency = 0;
  // Matches the LocalFrequencyType values 1 to 4; the default 0 is none of them.
  int32_t getFrequencyType = 0;
  double getPrizeAmount = 0;
  // Matches the LocalPrizeType values: with 1 getPrizeAmount is the prize itself, with 3 it scales
  // a random one.
  int32_t getPrizeType = 0;
  int32_t getRewardType = 0;

  void VisitJson(VornJsonMembers& m) {
    m.Field("getId", getId);
    m.Field("getName", getName);
    m.Field("getAssetName", getAssetName);
    m.Field("getFrequency", getFrequency);
    m.Field("getFrequencyType", getFrequencyType);
    m.Field("getPrizeAmount", getPrizeAmount);
    m.Field("getPrizeType", getPrizeType);
    m.Field("getRewardType", getRewardType);
  }
};

}  // namespace Vorn
