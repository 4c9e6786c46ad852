#pragma once
// The strategy configuration as the emulation writes it once: the header values and four lists
// of key-value maps, each map's keys in their fixed order.
#include <string>
#include <vector>

#include "framework/VornJson.h"

namespace Vorn {

class LocalStrategyConfigData {
 public:
  std::string callBackName = "getStrategyConfig";
  std::string executeName = "getStrategyConfig";
  int code = 0;
  int getAbId = 0;
  std::string getAppId;
  std::string getAbGroup;
  std::string getBeginTime = "2099-01-0100:00:00";
  std::string getEndTime = "2099-01-0100:00:00";
  int getId = 0;
  std::vector<OrderedJson> getMissionTaskList;
  std::vector<OrderedJson> getStrategyAssetList;
  std::vector<OrderedJson> getWithdrawTaskList;
  std::vector<OrderedJson> getStrategyExchangeTaskList;
  std::string msg;
  bool ret = true;

  std::string ToJson() const;
};

}  // namespace Vorn
