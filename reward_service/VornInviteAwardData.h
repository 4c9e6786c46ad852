/*
 * Describes an award by level, type and amount; VornGetInviteAwardListData holds a list of these.
 */
#pragma once
// One invitation award.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornInviteAwardData {
 public:
  // Kept as text, so comparing two levels compares strings, not numbers.
  std::optional<std::string> getInvitedLevel;
  int32_t getAwardType = 0;
  double getAwardAmount = 0;

  void VisitJson(VornJsonMembers& m) {
    m.Field("getInvitedLevel", getInvitedLevel);
    m.Field("getAwardType", getAwardType);
    m.Field("getAwardAmount", getAwardAmount);
  }
};

}  // namespace Vorn
