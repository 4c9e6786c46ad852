/*
 * Shows rewarded videos and counts the rewards per scene and local day in the settings store.
 * ShowRewardVideo first checks the limit, which also clears a count from another day, and then
 * hands the request to the platform. Count, time and the caller's reward are dealt with later, in
 * the platform's callback, and only for a successful rewarded video.
 */
#include "progression/AdComponent.h"

#include <charconv>

#include "engine/app/SettingComponent.h"
#include "engine/time/Clock.h"
#include "framework/GameEntryBase.h"
#include "framework/VornDebug.h"
#include "framework/net/CallBackStatus.h"
#include "framework/platform/AdParamStruct.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VornAdData.h"
#include "progression/ProgressionEntry.h"
#include "shell/TovraAnalytics.h"

namespace Vorn::Main {

std::string AdComponent::CountKey(AdVideoScene scene) {
  return "ad_video_daily_count_" + std::to_string(static_cast<int>(scene));
}
std::string AdComponent::TimeKey(AdVideoScene scene) {
  return "ad_video_time_" + std::to_string(static_cast<int>(scene));
}

// Reads the stored number as it is; a count from an earlier day goes back to 0 only in
// IsVideoCountOverLimit.
int AdComponent::GetVideoCountDaily(AdVideoScene scene) const {
  return GameEntryBase::Setting ? GameEntryBase::Setting->GetInt(CountKey(scene), 0) : 0;
}

bool AdComponent::IsVideoCountOverLimit(AdVideoScene scene, int defaultLimit) {
  auto* setting = GameEntryBase::Setting;
  if (!setting) return false;
  std::string text = setting->GetString(TimeKey(scene));
  if (text.empty()) return false;
  int64_t ms = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), ms);
  // Text that isn't a whole number counts as time 0, a date around the start of 1970, so it is
  // treated as another day and the count is reset.
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) ms = 0;
  engine::Clock& clock = engine::Clock::Current();
  engine::DateTime then = engine::Clock::FromUtcMs(ms, clock.LocalOffsetMinutes(ms));
  engine::DateTime today = engine::Clock::LocalNow();
  // Calendar days are compared, not 24 hours: a reward at 23:50 no longer counts at 00:10.
  if (then.year == today.year && then.month == today.month && then.day == today.day)
    return setting->GetInt(CountKey(scene), 0) >= defaultLimit;
  setting->SetInt(CountKey(scene), 0);
  return false;
}

bool AdComponent::ShowRewardVideo(AdVideoScene scene, const std::string& id, std::function<void()> onRewarded) {
  if (IsVideoCountOverLimit(scene, DailyLimit)) return false;
  auto* platform = GameEntryBase::Platform;
  if (!platform) return false;
  AdParamStruct param;
  param.mCpPlaceId = id;
  param.mType = AdsType::AT_RewardVideo;
  // The callback captures the scene and the reward function but not this object, and looks the
  // settings up again when it runs.
  platform->ShowConfigAd(param, [scene, onRewarded = std::move(onRewarded)](VornModelBase* record) {
    auto* data = dynamic_cast<VornAdData*>(record);
    VornDebug::Log("ShowRewardVideo " + (data ? data->Serialization() : std::string()), "FFCC00");
    if (!data || data->mStatus != CallBackStatus::CALL_SUCCESS || data->mType != AdsType::AT_RewardVideo) return;
    auto* setting = GameEntryBase::Setting;
    if (!setting) return;
    setting->SetInt(CountKey(scene), setting->GetInt(CountKey(scene), 0) + 1);
    if (ProgressionEntry::Analytics) ProgressionEntry::Analytics->OnInsightUserAddDic("total_rewardad_count", 1);
    setting->SetString(TimeKey(scene), std::to_string(engine::Clock::NowUtcMs()));
    if (onRewarded) onRewarded();
  });
  // True means the request was handed over, not that a reward was earned.
  return true;
}

}  // namespace Vorn::Main
