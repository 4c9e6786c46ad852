/*
 * Gathers the parameters of many different commands in one flat record. `executeName` tells which
 * command was sent, and the other members matter only as far as that command uses them; VisitJson
 * links each member to its JSON key.
 */
#pragma once
// The typed view of a command envelope, for a receiver of commands. Parameters that it does
// not declare are skipped when a command is read into it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornCallData {
 public:
  // VornJsonCallData::Creat writes this and `executeName` into a command before its parameters are
  // added.
  std::optional<std::string> callBackName;
  std::optional<std::string> executeName;
  // Numbers have no absent state here: a 0 may have been sent or may be just the starting value,
  // unlike the optional texts and lists.
  int32_t adType = 0;
  std::optional<std::string> strategyId;
  std::optional<std::string> eventName;
  std::optional<std::string> eventValue;
  std::optional<std::string> missionId;
  double amount = 0;
  int32_t piggyBankId = 0;
  std::optional<std::string> saveKey;
  std::optional<std::string> saveValue;
  std::optional<std::vector<std::string>> queryKeys;
  int32_t initialCoin = 0;
  std::optional<std::string> source;
  std::optional<std::string> tid;
  std::optional<std::string> realName;
  std::optional<std::string> cardId;
  std::optional<std::string> phoneNumber;
  std::optional<std::vector<std::string>> missionList;
  std::optional<std::string> payeeAccount;
  std::optional<std::string> walletChannel;
  std::optional<std::string> payeeName;

  // The key strings must match what the sender writes, so changing a key breaks the link while
  // renaming a member does not.
  void VisitJson(VornJsonMembers& m) {
    m.Field("callBackName", callBackName);
    m.Field("executeName", executeName);
    m.Field("adType", adType);
    m.Field("strategyId", strategyId);
    m.Field("eventName", eventName);
    m.Field("eventValue", eventValue);
    m.Field("missionId", missionId);
    m.Field("amount", amount);
    m.Field("piggyBankId", piggyBankId);
    m.Field("saveKey", saveKey);
    m.Field("saveValue", saveValue);
    m.Field("queryKeys", queryKeys);
    m.Field("initialCoin", initialCoin);
    m.Field("source", source);
    m.Field("tid", tid);
    m.Field("realName", realName);
    m.Field("cardId", cardId);
    m.Field("phoneNumber", phoneNumber);
    m.Field("missionList", missionList);
    m.Field("payeeAccount", payeeAccount);
    m.Field("walletChannel", walletChannel);
    m.Field("payeeName", payeeName);
  }
};

}  // namespace Vorn
