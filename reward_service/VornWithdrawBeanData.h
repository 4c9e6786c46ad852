/*
 * Reports a withdrawal's effect on coins and cash, each as a change and a current balance. The
 * emulation answers this command with a bare success that has none of these members.
 */
#pragma once
// Answer of "startRequestMsgrWithdraw".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornResultsData.h"

namespace Vorn {

class VornWithdrawBeanData : public VornResultsData {
 public:
  int32_t getCoinDelta = 0;
  double getCashDelta = 0;
  int32_t getCurrentCoin = 0;
  double getCurrentCash = 0;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("getCoinDelta", getCoinDelta);
    m.Field("getCashDelta", getCashDelta);
    m.Field("getCurrentCoin", getCurrentCoin);
    m.Field("getCurrentCash", getCurrentCash);
  }
};

}  // namespace Vorn
