/*
 * Puts the game's rules in front of the base platform bridge. A request to show an ad is passed to
 * the base, refused through its callback or, for a second banner, dropped. Messages from the
 * platform arrive as strings, are parsed into models and go on to a waiting callback, the product
 * map, the recheck hook or an event. The showing flag, the callback map, the banner list and the
 * stored interstitial time link these calls.
 */
#include "shell/entry/PlatformComponent.h"

#include <algorithm>

#include "engine/app/EventComponent.h"
#include "engine/app/SettingComponent.h"
#include "engine/core/Log.h"
#include "framework/CloudRemoteConfigEventArgs.h"
#include "framework/GameEntryBase.h"
#include "framework/VornDebug.h"
#include "framework/VornDictionaryData.h"
#include "framework/VornModelBase.h"
#include "framework/VornTimeUtils.h"
#include "framework/platform/PlatformInterface.h"
#include "framework/platform/VornAdData.h"
#include "framework/platform/VornPayList.h"
#include "shell/Constant.h"

namespace Vorn::Main {

namespace {
constexpr const char* kColor = "FFCC00";
}

PlatformComponent::PlatformComponent() = default;

bool PlatformComponent::NoAd() {
  // Read anew on each call, so a changed setting counts from the next request; without a setting
  // component ads are allowed.
  return GameEntryBase::Setting && GameEntryBase::Setting->GetBool(Constant::IAP::isNoAD, false);
}

void PlatformComponent::Refuse(const ModelCallBack& callBack, Vorn::AdsType type, const std::string& placeId) {
  if (!callBack) return;
  Vorn::VornAdData data;
  data.mType = type;
  data.mPlaceId = placeId;
  data.mStatus = Vorn::CallBackStatus::CALL_FALIED;
  // The data is a local object, so the pointer is valid only during the call and the callback must
  // copy what it wants to keep.
  callBack(&data);
}

void PlatformComponent::ShowAd(Vorn::AdsType type, const std::string& placeId, ModelCallBack callBack, int px, int py) {
  if (mIsShowingAd || NoAd()) {
    Vorn::VornDebug::Log("Ad is playing!", kColor);
    Refuse(callBack, type, "");
    return;
  }
  // Recorded before the interval check, so a request refused for coming too early still changes
  // it.
  testPlaceId_ = placeId;
  if (type == Vorn::AdsType::AT_FullScreenVideo || type == Vorn::AdsType::AT_Interstitial) {
    const int64_t now = Vorn::VornTimeUtils::CurrentTimeMillis();
    Vorn::VornDictionaryData* store = Vorn::VornDictionaryData::Instance();
    const int64_t last = store ? store->GetLong("ShowInterstitial", 0) : 0;
    // The limit itself is refused: with a stored time of 100000, a request at 160000 gives 60000
    // and is turned away, while one at 160001 passes. Without a store the last time is 0.
    if (now - last <= kInterstitialIntervalMs) {
      Vorn::VornDebug::Log("Time is not up", kColor);
      Refuse(callBack, type, "");
      return;
    }
    // Stored when the request is passed on, before its outcome is known, so an ad that then fails
    // also starts the interval.
    if (store) store->SetValue("ShowInterstitial", now);
  }
  Vorn::PlatformComponentBase::ShowAd(type, placeId, std::move(callBack), px, py);
}

void PlatformComponent::AdStatusListen(const std::string& dataStr) {
  Vorn::PlatformComponentBase::AdStatusListen(dataStr);
}

void PlatformComponent::OnVideoAdReward(const std::string& dataStr) {
  auto data = Vorn::VornModelBase::Create<Vorn::VornAdData>(dataStr);
  if (!data) return;
  // Show and click are interim reports: the ad still counts as showing and its callback stays in
  // the map for the result.
  if (data->mStatus == Vorn::CallBackStatus::CALL_AD_SHOW || data->mStatus == Vorn::CallBackStatus::CALL_AD_CLICK)
    return;
  // Any result ends the ad in progress, whatever its type.
  mIsShowingAd = false;
  auto it = mCallBacks.find("AD_" + data->mPlaceId);
  if (it == mCallBacks.end()) return;
  // The callback is taken out of the map before it runs, so it answers once and can request the
  // same place again without its new entry being erased.
  ModelCallBack callBack = std::move(it->second);
  mCallBacks.erase(it);
  if (callBack) callBack(data.get());
}

void PlatformComponent::ShowConfigAd(Vorn::AdParamStruct s, ModelCallBack callBack) {
  Vorn::VornDebug::Log("ShowConfigAd");
  const Vorn::AdsType type = s.mType;
  // The no-ads setting refuses these four types; other types go straight to the base.
  if (type == Vorn::AdsType::AT_Banner_Bottom || type == Vorn::AdsType::AT_Interstitial ||
      type == Vorn::AdsType::AT_FullScreenVideo || type == Vorn::AdsType::AT_Reward_IntVideo) {
    if (NoAd()) {
      Refuse(callBack, type, s.mCpPlaceId);
      return;
    }
    if (type == Vorn::AdsType::AT_Banner_Bottom) {
      // One bottom banner at a time; a second request is dropped without an answer.
      if (!_bannerIDList.empty()) return;
      _bannerIDList.push_back(s.mCpPlaceId);
    }
  }
  Vorn::PlatformComponentBase::ShowConfigAd(std::move(s), std::move(callBack));
}

void PlatformComponent::CloseConfigAd(Vorn::AdsType type, const std::string& placeId) {
  Vorn::VornDebug::Log("CloseConfigAd");
  if (type == Vorn::AdsType::AT_Banner_Bottom) {
    auto it = std::find(_bannerIDList.begin(), _bannerIDList.end(), placeId);
    // A banner that is not listed ends here without reaching the base. Removing a listed one lets
    // ShowConfigAd accept the next banner.
    if (it == _bannerIDList.end()) return;
    _bannerIDList.erase(it);
  }
  Vorn::PlatformComponentBase::CloseConfigAd(type, placeId);
}

void PlatformComponent::CloseAd(int type) { Platform()->CloseAd(type); }

void PlatformComponent::SubmitScore(int, int64_t, const std::string&) {}
void PlatformComponent::LeaderboardsData(int) {}
void PlatformComponent::GetMyScore(const std::string&, std::function<void(int64_t)>) {}
void PlatformComponent::ToPay(int, ModelCallBack) {}

void PlatformComponent::LocalUserAuthenticate(std::function<void()> callback) {
  // No game-centre service on this build: as the base, nothing is asked.
  Vorn::PlatformComponentBase::LocalUserAuthenticate(std::move(callback));
}

void PlatformComponent::PaymentDataList(const std::string& dataStr) {
  Vorn::VornDebug::Log("PaymentDataList" + dataStr, kColor);
  auto list = Vorn::VornModelBase::Create<Vorn::VornPayList>(dataStr);
  if (!list) return;
  // A product already held is replaced, so a list delivered again still brings its later products.
  for (const Vorn::VornPayData& product : list->mValue) _productList[product.mPayId] = product;
}

Vorn::VornPayData* PlatformComponent::GetPayData(int payId) {
  auto it = _productList.find(payId);
  // The look-up adds nothing for an unknown id. The pointer leads into the map and survives later
  // insertions, but a new delivery of the same product overwrites what it points to.
  return it == _productList.end() ? nullptr : &it->second;
}

void PlatformComponent::PaymentReturnData(const std::string& dataStr) {
  Vorn::PlatformComponentBase::PaymentReturnData(dataStr);
}

void PlatformComponent::RecheckReturnData(const std::string& dataStr) {
  Vorn::VornDebug::Log("RecheckReturnData  :" + dataStr, kColor);
  auto data = Vorn::VornModelBase::Create<Vorn::VornPayData>(dataStr);
  if (!data) return;
  if (!RecheckHook) {
    engine::Log::Error("RecheckReturnData: no purchase manager is wired; the recheck is dropped.");
    return;
  }
  // The purchase lives only until this method returns, so the hook must copy whatever it keeps.
  RecheckHook(*data);
}

void PlatformComponent::CloudRemoteConfigData(const std::string& dataStr) {
  // Set before the event is fired, so its listeners already find the flag true; the base also
  // handles the data before the announcement.
  isCloudRemoteConfigInit_ = true;
  Vorn::PlatformComponentBase::CloudRemoteConfigData(dataStr);
  if (GameEntryBase::Event) GameEntryBase::Event->Fire(this, Vorn::CloudRemoteConfigEventArgs::Create());
}

}  // namespace Vorn::Main
