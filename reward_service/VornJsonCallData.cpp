#include "reward_service/VornJsonCallData.h"

#include "framework/platform/PlatformComponentBase.h"

namespace Vorn {

OrderedJson VornJsonCallData::Creat(const std::string& callName) {
  OrderedJson command = OrderedJson::object();
  // The platform bridge's names never repeat within a run, so two commands of one name built in
  // the same clock tick still reach their own requesters.
  command["callBackName"] = PlatformComponentBase::MakeCallBackName(callName);
  command["executeName"] = callName;
  return command;
}

}  // namespace Vorn
