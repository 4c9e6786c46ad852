/*
 * Gathers the withdrawal state in one answer: rate and channel, the missions on offer and the
 * withdrawals already made. The emulation answers this command with a bare success, so none of
 * these members is present there.
 */
#pragma once
// Answer of "startQueryWithdraw".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornResultsData.h"
#include "reward_service/VornWithdrawMissionData.h"
#include "reward_service/VornWithdrawRecordData.h"

namespace Vorn {

class VornWithdrawMissionsBeanData : public VornResultsData {
 public:
  // A whole number, while the rate of a strategy asset is a double.
  int32_t getTodayExchangeRate = 0;
  std::optional<std::string> getWithdrawChannel;
  bool isOfferPhone = false;
  // Shares its item type with getCashMissions and getCashRangeMissions; each of the three can be
  // absent on its own.
  std::optional<std::vector<VornWithdrawMissionData>> getMissions;
  std::optional<std::vector<VornWithdrawRecordData>> getRecords;
  std::optional<std::vector<VornWithdrawMissionData>> getCashMissions;
  std::optional<std::vector<VornWithdrawMissionData>> getCashRangeMissions;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("getTodayExchangeRate", getTodayExchangeRate);
    m.Field("getWithdrawChannel", getWithdrawChannel);
    m.Field("isOfferPhone", isOfferPhone);
    m.Field("getMissions", getMissions);
    m.Field("getRecords", getRecords);
    m.Field("getCashMissions", getCashMissions);
    m.Field("getCashRangeMissions", getCashRangeMissions);
  }
};

}  // namespace Vorn
