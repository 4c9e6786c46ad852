#pragma once
// Builders of the reward service's ad commands; the gateway sends them (ShowAd, HideAd, ...).
#include <cstdint>
#include <optional>
#include <string>

#include "framework/VornJsonMembers.h"

namespace Vorn {

class VornAdCallData {
 public:
  VornAdCallData() = delete;
  using Text = std::optional<std::string>;

  // The ad type of every full "showAd".
  static constexpr int32_t kShowAdType = 4;

  static OrderedJson CreateByShow(int32_t type, const Text& sceneId);
  static OrderedJson CreateByShowAd(const Text& sceneId, bool canBottomToast, const Text& toastBottomMsg,
                                    bool canShowSmartAdToast, int32_t toastSmartTime, int32_t toastBottomTime,
                                    const Text& toastMsg1, const Text& toastMsg2, const Text& toastMsg3,
                                    const Text& toastMsg4);
  static OrderedJson CreateByBottomToast(const Text& sceneId, const Text& toastBottomMsg);
  static OrderedJson CreateByIsReady(int32_t type);
  static OrderedJson CreateByReloadAd(int32_t type);
  static OrderedJson CreateByHideNativeAd();
  static OrderedJson CreateByHideAd();
};

}  // namespace Vorn
