/*
 * Turns the fields of a strategy configuration into one JSON text, with each list of maps copied
 * into a JSON array.
 */
#include "reward_service/emulation/LocalStrategyConfigData.h"

namespace Vorn {

namespace {
// The array is created before the loop, so an empty list is written as [] and not as null.
OrderedJson List(const std::vector<OrderedJson>& maps) {
  OrderedJson list = OrderedJson::array();
  for (const OrderedJson& map : maps) list.push_back(map);
  return list;
}
}  // namespace

std::string LocalStrategyConfigData::ToJson() const {
  // Keys appear in the order they are assigned here, so moving a line moves its key in the text.
  OrderedJson j = OrderedJson::object();
  j["callBackName"] = callBackName;
  j["executeName"] = executeName;
  j["code"] = code;
  j["getAbId"] = getAbId;
  j["getAppId"] = getAppId;
  j["getAbGroup"] = getAbGroup;
  j["getBeginTime"] = getBeginTime;
  j["getEndTime"] = getEndTime;
  j["getId"] = getId;
  j["getMissionTaskList"] = List(getMissionTaskList);
  j["getStrategyAssetList"] = List(getStrategyAssetList);
  j["getWithdrawTaskList"] = List(getWithdrawTaskList);
  j["getStrategyExchangeTaskList"] = List(getStrategyExchangeTaskList);
  j["msg"] = msg;
  j["ret"] = ret;
  return VornJson::Dump(j);
}

}  // namespace Vorn
