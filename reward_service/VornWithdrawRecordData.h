/*
 * Describes one past withdrawal: the user, the mission, the amount and where it stands.
 */
#pragma once
// One withdrawal of the chat wallet.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornWithdrawRecordData {
 public:
  std::optional<std::string> getId;
  std::optional<std::string> getUserId;
  std::optional<std::string> getMissionId;
  // Can hold fractions, unlike getCoins.
  double getAmount = 0;
  int32_t getCoins = 0;
  std::optional<std::string> getPayRemark;
  std::optional<std::string> getRequestedDay;
  std::optional<std::string> getWithdrawChannel;
  // The status number, its comment, the refused flag and the status text are separate members that
  // nothing here keeps in step, so code that changes one must set the others.
  // VornStrategyWithdrawRecordData derives its text from the number instead.
  int32_t getStatus = 0;
  std::optional<std::string> getStatusComment;
  bool isRefused = false;
  std::optional<std::string> getStatusString;

  void VisitJson(VornJsonMembers& m) {
    m.Field("getId", getId);
    m.Field("getUserId", getUserId);
    m.Field("getMissionId", getMissionId);
    m.Field("getAmount", getAmount);
    m.Field("getCoins", getCoins);
    m.Field("getPayRemark", getPayRemark);
    m.Field("getRequestedDay", getRequestedDay);
    m.Field("getWithdrawChannel", getWithdrawChannel);
    m.Field("getStatus", getStatus);
    m.Field("getStatusComment", getStatusComment);
    m.Field("isRefused", isRefused);
    m.Field("getStatusString", getStatusString);
  }
};

}  // namespace Vorn
