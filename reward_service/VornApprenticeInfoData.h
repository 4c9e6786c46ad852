/*
 * Describes one apprentice as a nested JSON record; it has no VornResultsData base, so success or
 * failure is told by the answer that contains it.
 */
#pragma once
// One invited user (an apprentice).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornDictionaryInfoData.h"

namespace Vorn {

class VornApprenticeInfoData {
 public:
  std::optional<std::string> getApprenticeUid;
  std::optional<std::string> getMasterUid;
  bool isHasVerified = false;
  int32_t getUnclaimedContribution = 0;
  int32_t getTotalContribution = 0;
  // Absence and an empty list are distinct states, so test the optional before iterating.
  std::optional<std::vector<VornDictionaryInfoData>> getDailyRewardMap;
  int32_t getCurrentLevel = 0;
  int32_t getTotalStudents = 0;

  // The quoted keys are the contract with the JSON; renaming a member does not change them, and
  // altering a key breaks the match.
  void VisitJson(VornJsonMembers& m) {
    m.Field("getApprenticeUid", getApprenticeUid);
    m.Field("getMasterUid", getMasterUid);
    m.Field("isHasVerified", isHasVerified);
    m.Field("getUnclaimedContribution", getUnclaimedContribution);
    m.Field("getTotalContribution", getTotalContribution);
    m.Field("getDailyRewardMap", getDailyRewardMap);
    m.Field("getCurrentLevel", getCurrentLevel);
    m.Field("getTotalStudents", getTotalStudents);
  }
};

}  // namespace Vorn
