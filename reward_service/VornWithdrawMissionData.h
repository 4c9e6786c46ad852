/*
 * Describes one withdrawal option with its cash bounds, amount, limit and texts.
 * VornWithdrawMissionsBeanData uses the type for three separate lists.
 */
#pragma once
// One withdrawal mission of the chat wallet.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornWithdrawMissionData {
 public:
  std::optional<std::string> getId;
  std::optional<std::string> getCostType;
  // Minimum, maximum and amount are carried as given; nothing in this type compares them.
  double getMinCash = 0;
  double getMaxCash = 0;
  double getAmount = 0;
  int32_t getLimit = 0;
  std::optional<std::string> getText;
  std::optional<std::string> getDescription;
  // Starts as false, so a mission built without setting it asks for no confirmation.
  bool isNeedConfirm = false;
  std::optional<std::string> getScene;
  bool isFree = false;

  void VisitJson(VornJsonMembers& m) {
    m.Field("getId", getId);
    m.Field("getCostType", getCostType);
    m.Field("getMinCash", getMinCash);
    m.Field("getMaxCash", getMaxCash);
    m.Field("getAmount", getAmount);
    m.Field("getLimit", getLimit);
    m.Field("getText", getText);
    m.Field("getDescription", getDescription);
    m.Field("isNeedConfirm", isNeedConfirm);
    m.Field("getScene", getScene);
    m.Field("isFree", isFree);
  }
};

}  // namespace Vorn
