/*
 * Carries a strategy's whole setup in one answer: its identity and period, then its missions,
 * assets, exchanges and withdrawal tasks. In the emulation GetStrategyConfigData builds it from
 * the data tables by way of JSON, and getStrategyConfig sets callBackName and ret before it goes
 * out.
 */
#pragma once
// Answer of "getStrategyConfig".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/VornJsonMembers.h"
#include "reward_service/VornNormalStrategyWithdrawTaskData.h"
#include "reward_service/VornResultsData.h"
#include "reward_service/VornStrategyAssetData.h"
#include "reward_service/VornStrategyExchangeTaskData.h"
#include "reward_service/VornStrategyMissionTaskData.h"

namespace Vorn {

class VornStrategyConfigData : public VornResultsData {
 public:
  // The emulation puts the StrategyId of LocalSDKManger here.
  int32_t getId = 0;
  int32_t getStrategyType = 0;
  std::optional<std::string> getName;
  std::optional<std::string> getBeginTime;
  std::optional<std::string> getEndTime;
  // The emulation fills this with a random code of 11 characters.
  std::optional<std::string> getAppId;
  std::optional<std::string> getPayRemark;
  std::optional<std::string> getVersion;
  int32_t getAbId = 0;
  std::optional<std::string> getAbGroup;
  // The emulation writes the items of these four lists key by key, so a key renamed in an item's
  // VisitJson must be renamed there too.
  std::optional<std::vector<VornStrategyMissionTaskData>> getMissionTaskList;
  std::optional<std::vector<VornStrategyAssetData>> getStrategyAssetList;
  std::optional<std::vector<VornStrategyExchangeTaskData>> getStrategyExchangeTaskList;
  std::optional<std::vector<VornNormalStrategyWithdrawTaskData>> getWithdrawTaskList;

  void VisitJson(VornJsonMembers& m) {
    VornResultsData::VisitJson(m);
    m.Field("getId", getId);
    m.Field("getStrategyType", getStrategyType);
    m.Field("getName", getName);
    m.Field("getBeginTime", getBeginTime);
    m.Field("getEndTime", getEndTime);
    m.Field("getAppId", getAppId);
    m.Field("getPayRemark", getPayRemark);
    m.Field("getVersion", getVersion);
    m.Field("getAbId", getAbId);
    m.Field("getAbGroup", getAbGroup);
    m.Field("getMissionTaskList", getMissionTaskList);
    m.Field("getStrategyAssetList", getStrategyAssetList);
    m.Field("getStrategyExchangeTaskList", getStrategyExchangeTaskList);
    m.Field("getWithdrawTaskList", getWithdrawTaskList);
  }
};

}  // namespace Vorn
