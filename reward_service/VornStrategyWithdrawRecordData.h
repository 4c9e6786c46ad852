#pragma once
// One withdrawal made against a strategy's withdrawal task.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornStrategyWithdrawRecordData {
 public:
  std::optional<std::string> getId;
  std::optional<std::string> getWithdrawTaskId;
  std::optional<std::string> getUserId;
  std::optional<std::string> getPayRemark;
  double getCashAmount = 0;
  std::optional<std::string> getRequestDay;
  std::optional<std::string> getWithdrawChannel;
  int32_t getStatus = 0;

  // The status as a display text ("未知" for every unknown status, 0 included).
  std::string GetStatusMessage() const;

  void VisitJson(VornJsonMembers& m) {
    m.Field("getId", getId);
    m.Field("getWithdrawTaskId", getWithdrawTaskId);
    m.Field("getUserId", getUserId);
    m.Field("getPayRemark", getPayRemark);
    m.Field("getCashAmount", getCashAmount);
    m.Field("getRequestDay", getRequestDay);
    m.Field("getWithdrawChannel", getWithdrawChannel);
    m.Field("getStatus", getStatus);
  }
};

}  // namespace Vorn
