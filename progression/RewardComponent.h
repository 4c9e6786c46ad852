#pragma once
// Grants rewards given as a type and a number: gold into the wallet, the no-ads right, or every
// reward of a shop item (one level deep).
#include "engine/app/FrameworkComponent.h"
#include "progression/RewardType.h"

namespace Vorn::Main {

class RewardComponent : public engine::FrameworkComponent {
 public:
  static constexpr const char* NoAdKey = "isNoAD";

  bool Get(RewardType rewardType, int rewardNum);
  void GetShopItemReward(int shopItemId);
};

}  // namespace Vorn::Main
