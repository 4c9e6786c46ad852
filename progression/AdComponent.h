#pragma once
// Rewarded videos per scene, at most a number a local day. Count and time of the last reward live
// in the settings store ("ad_video_daily_count_{scene}", "ad_video_time_{scene}" in Unix ms).
#include <functional>
#include <string>

#include "engine/app/FrameworkComponent.h"
#include "progression/AdVideoScene.h"

namespace Vorn::Main {

class AdComponent : public engine::FrameworkComponent {
 public:
  static constexpr const char* AdVideoDailyCountKey = "ad_video_daily_count_{0}";
  static constexpr const char* AdVideoTimeKey = "ad_video_time_{0}";
  static constexpr int DailyLimit = 5;
  static std::string CountKey(AdVideoScene scene);
  static std::string TimeKey(AdVideoScene scene);

  int GetVideoCountDaily(AdVideoScene scene) const;
  // A stored time of another local day resets the count to 0 (and answers false).
  bool IsVideoCountOverLimit(AdVideoScene scene, int defaultLimit);
  bool ShowRewardVideo(AdVideoScene scene, const std::string& id, std::function<void()> onRewarded);
};

}  // namespace Vorn::Main
