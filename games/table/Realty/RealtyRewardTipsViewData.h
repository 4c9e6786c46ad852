#pragma once
// Open data of the event tips dialog: what it shows, the seats concerned (the current seat first
// for the events about one seat), the outcome to apply on its answer, and the answer declining a
// video offer.
#include <functional>
#include <vector>

#include "games/table/Realty/RealtyRewardTipsType.h"

namespace Vorn::Main {

class RealtyRewardTipsViewData {
 public:
  std::function<void()> OnClose;
  RealtyRewardTipsType RewardTipsType = RealtyRewardTipsType::Random1TPRandom;
  std::vector<int> RewardPlayers;
  std::function<void()> OnCancel;
};

}  // namespace Vorn::Main
