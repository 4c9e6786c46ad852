/*
 * Builds ad commands as JSON objects, which VornBriselManager then sends; nothing is sent or kept
 * here. Each builder gets a fresh command from VornJsonCallData::Creat under the service's command
 * name and adds its parameters by key. Three builders share the name "showAd" and differ in the
 * keys they fill, so the choice of builder decides what the service is told. An absent text is
 * written as JSON null, which keeps its key in the command.
 */
#include "reward_service/VornAdCallData.h"

#include "reward_service/VornJsonCallData.h"

namespace Vorn {

namespace {
OrderedJson TextValue(const VornAdCallData::Text& text) { return text ? OrderedJson(*text) : OrderedJson(nullptr); }
}  // namespace

// Takes the ad type from the caller, while the other two "showAd" builders fix it to kShowAdType.
OrderedJson VornAdCallData::CreateByShow(int32_t type, const Text& sceneId) {
  OrderedJson command = VornJsonCallData::Creat("showAd");
  command["adType"] = type;
  command["sceneId"] = TextValue(sceneId);
  return command;
}

OrderedJson VornAdCallData::CreateByShowAd(const Text& sceneId, bool canBottomToast, const Text& toastBottomMsg,
                                           bool canShowSmartAdToast, int32_t toastSmartTime, int32_t toastBottomTime,
                                           const Text& toastMsg1, const Text& toastMsg2, const Text& toastMsg3,
                                           const Text& toastMsg4) {
  OrderedJson command = VornJsonCallData::Creat("showAd");
  command["adType"] = kShowAdType;
  command["sceneId"] = TextValue(sceneId);
  command["canBottomToast"] = canBottomToast;
  command["toastBottomMsg"] = TextValue(toastBottomMsg);
  command["canShowSmartAdToast"] = canShowSmartAdToast;
  command["toastSmartTime"] = toastSmartTime;
  command["toastBottomTime"] = toastBottomTime;
  command["toastMsg1"] = TextValue(toastMsg1);
  command["toastMsg2"] = TextValue(toastMsg2);
  command["toastMsg3"] = TextValue(toastMsg3);
  command["toastMsg4"] = TextValue(toastMsg4);
  return command;
}

// Leaves out the smart toast keys and toastMsg1 to toastMsg4 altogether, where CreateByShowAd
// would send them as false, 0 or null.
OrderedJson VornAdCallData::CreateByBottomToast(const Text& sceneId, const Text& toastBottomMsg) {
  OrderedJson command = VornJsonCallData::Creat("showAd");
  command["adType"] = kShowAdType;
  command["sceneId"] = TextValue(sceneId);
  command["canBottomToast"] = true;
  command["toastBottomMsg"] = TextValue(toastBottomMsg);
  command["toastBottomTime"] = 1.0;  // a number with a fraction here, an integer in CreateByShowAd
  return command;
}

OrderedJson VornAdCallData::CreateByIsReady(int32_t type) {
  OrderedJson command = VornJsonCallData::Creat("isReady");
  command["adType"] = type;
  return command;
}

OrderedJson VornAdCallData::CreateByReloadAd(int32_t type) {
  OrderedJson command = VornJsonCallData::Creat("reloadAd");
  command["adType"] = type;
  return command;
}

OrderedJson VornAdCallData::CreateByHideNativeAd() { return VornJsonCallData::Creat("hideNativeAd"); }

// Carries no ad type; VornBriselManager::HideAd adds "adType" to the returned object before
// sending.
OrderedJson VornAdCallData::CreateByHideAd() { return VornJsonCallData::Creat("hideAd"); }

}  // namespace Vorn
