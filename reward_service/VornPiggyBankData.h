/*
 * Gathers a piggy bank's ids and names, its amounts and two times in one plain record.
 */
#pragma once
// One piggy bank.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornPiggyBankData {
 public:
  // Same type as the id that PiggyBankWithdraw takes, so it can be passed on without conversion.
  int32_t getPiggyBankId = 0;
  std::optional<std::string> getAppId;
  std::optional<std::string> getPiggyBankName;
  std::optional<std::string> getUserId;
  std::optional<std::string> getToAssetName;
  // The source and target amounts are whole numbers, while `getPrizeAmount` can hold a fraction.
  int32_t getSrcPrizeAmount = 0;
  int32_t getToPrizeAmount = 0;
  double getPrizeAmount = 0;
  // Milliseconds outgrow a signed 32-bit integer after about 24.8 days, so both times need 64
  // bits.
  int64_t getUpdateTimeMS = 0;
  int64_t getLastWithdrawTimeMS = 0;

  void VisitJson(VornJsonMembers& m) {
    m.Field("getPiggyBankId", getPiggyBankId);
    m.Field("getAppId", getAppId);
    m.Field("getPiggyBankName", getPiggyBankName);
    m.Field("getUserId", getUserId);
    m.Field("getToAssetName", getToAssetName);
    m.Field("getSrcPrizeAmount", getSrcPrizeAmount);
    m.Field("getToPrizeAmount", getToPrizeAmount);
    m.Field("getPrizeAmount", getPrizeAmount);
    m.Field("getUpdateTimeMS", getUpdateTimeMS);
    m.Field("getLastWithdrawTimeMS", getLastWithdrawTimeMS);
  }
};

}  // namespace Vorn
