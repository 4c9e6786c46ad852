/*
 * Sends events to the platform component at once, but gathers user properties in one pending map
 * per kind until a call with isUpdate set sends that map as a single JSON object. Without a
 * platform, a call logs a warning and its value is lost, while values already pending stay.
 */
#include "framework/platform/AnalyticsBase.h"

#include "framework/GameEntryBase.h"
#include "framework/VornDebug.h"

namespace Vorn {

namespace {
PlatformComponentBase* PlatformOrWarn() {
  if (!GameEntryBase::Platform) VornDebug::LogWarning("Analytics: no platform component yet; the call is dropped.");
  return GameEntryBase::Platform;
}
}  // namespace

void AnalyticsBase::OnEvent(const std::string& eventName, ParamMap* param) {
  if (auto* platform = PlatformOrWarn()) platform->SendEvent(eventName, param, false);
}

void AnalyticsBase::Batch(std::optional<ParamMap>& pending, const char* kind, const std::string& property,
                          const std::string& value, bool isUpdate) {
  auto* platform = PlatformOrWarn();
  if (!platform) return;
  if (!pending) pending = platform->ParamDic();
  (*pending)[property] = value;
  // For example, UserSet("a", "1", false) only stores the value, and UserSet("b", "2", true) then
  // sends both. Setting a property twice before sending keeps the last value.
  if (!isUpdate) return;
  platform->OnUserProperty(kind, PlatformComponentBase::ParamJson(*pending));
  platform->RecycleDic(std::move(*pending));
  // The map was moved away to be recycled, so the reset makes the next call fetch a new one from
  // the platform.
  pending.reset();
}

void AnalyticsBase::UserSet(const std::string& property, const std::string& vaule, bool isUpdate) {
  Batch(userSetDic, "userSet", property, vaule, isUpdate);
}

void AnalyticsBase::UserSetOnce(const std::string& property, const std::string& vaule, bool isUpdate) {
  Batch(userSetOnceDic, "userSetOnce", property, vaule, isUpdate);
}

void AnalyticsBase::UserAddDic(const std::string& property, int vaule, bool isUpdate) {
  Batch(userAddDic, "userAdd", property, std::to_string(vaule), isUpdate);
}

}  // namespace Vorn
