/*
 * Connects game code to the native layer in both directions. Outgoing requests go through a
 * platform object created on first use; answers come back as named text messages that Update
 * drains from the bridge and dispatches by name. Callbacks wait in maps under a key made from an
 * ad place, a pay id, the login or a generated name, and are removed before they run, so one
 * registration is answered once at most. Alongside this it keeps a lock against overlapping ads, a
 * stack of banner requests by form, remote configuration values and the network state. Queued
 * answers wait until Update is called.
 */
#include "framework/platform/PlatformComponentBase.h"

#include <algorithm>
#include <cctype>

#include "engine/native/NativeBridge.h"
#include "engine/time/Clock.h"
#include "framework/GameEntryBase.h"
#include "framework/VornArray.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornConstant.h"
#include "framework/VornDebug.h"
#include "framework/VornJson.h"
#include "framework/VornLogHelper.h"
#include "framework/VornTimeUtils.h"
#include "framework/platform/AdParam.h"
#include "framework/platform/GPSaveGameService.h"
#include "framework/platform/JniComponent.h"
#include "framework/platform/NetLoginData.h"
#include "framework/platform/PlatformEnvironment.h"
#include "framework/platform/SimulatedNativeBackend.h"
#include "framework/platform/VornAdData.h"
#include "framework/platform/VornPayData.h"
#include "framework/platform/VornPayList.h"

namespace Vorn {

using AN = VornConstant::ActionName;

namespace {
// Payment callbacks share mCallBacks with the "AD_" and "Login" keys. PaymentReturnData searches
// by this prefix, so no other kind of key may start with it.
const char* kPayKeyPrefix = "ToPay_";
// Capitalised spelling, unlike the lower-case text SetAdBlockingStatus sends.
std::string TrueFalse(bool v) { return v ? "True" : "False"; }
std::string Num(float v) { return VornString::Arg(v).ToString(); }
}  // namespace

// ================================================================ core

PlatformComponentBase::PlatformComponentBase() {
  // The first instance becomes the global one, and later instances leave it in place.
  if (GameEntryBase::Platform == nullptr) GameEntryBase::Platform = this;
  // The hooks look up GameEntryBase::Platform when they run and do not capture this, so they
  // follow whichever instance is global and do nothing useful when there is none.
  VornLogHelper::SetPlatformBridge(
      [] { return GameEntryBase::Platform != nullptr && GameEntryBase::Platform->IsDebug; },
      [](const std::string& name, const std::string& reason, const std::string& stackTrace) {
        if (GameEntryBase::Platform) GameEntryBase::Platform->RecordCustomException(name, reason, stackTrace);
      });
}

// Entries still on the banner list are released here, since the list holds them from
// ShowBottomBanner or NotShowBanner until their form closes. No native close is sent for them.
PlatformComponentBase::~PlatformComponentBase() {
  for (auto* entry : ShowBannerFormList) entry->Release();
  ShowBannerFormList.clear();
  // Only the global instance removes the log hooks; destroying a secondary one must not cut
  // logging off from the instance still in use.
  if (GameEntryBase::Platform == this) {
    GameEntryBase::Platform = nullptr;
    VornLogHelper::SetPlatformBridge(nullptr, nullptr);
  }
}

// Lets InitSdk run again and restores the default class name. A platform object that already
// exists keeps the name it was built with.
void PlatformComponentBase::ResetStatics() {
  isInit = false;
  mClassName = kDefaultClassName;
}

// Creates the platform object on the first request, so whatever should influence its class name
// has to happen before any call that reaches here.
PlatformInterface* PlatformComponentBase::Platform() {
  if (!mPlatform) InitPlatform();
  return mPlatform.get();
}

void PlatformComponentBase::InitPlatform() {
  // Without a native layer installed, the desktop simulation stands in for it.
  if (!engine::NativeBridge::Get().backend()) SimulatedNativeBackend::Install();
  // Comes before construction because JniComponent copies the name; a change made afterwards would
  // not reach it.
  ChangingClassName();
  mPlatform = std::make_unique<JniComponent>(mClassName);
}

// Only the first call gets through, so the type of later calls is ignored. The flag is set before
// the native call, which also stops a nested call.
void PlatformComponentBase::InitSdk(int type) {
  if (isInit) return;
  isInit = true;
  Platform()->InitSdk(type);
}

// Hands out an empty map, reusing one from the pool when there is one. The caller owns it and
// gives it back through RecycleDic, usually by way of CustomMethod or RequestWithAnswer.
PlatformComponentBase::ParamMap PlatformComponentBase::ParamDic() {
  if (mParamList.empty()) return {};
  ParamMap dic = std::move(mParamList.front());
  mParamList.erase(mParamList.begin());
  dic.clear();
  return dic;
}

void PlatformComponentBase::RecycleDic(ParamMap dic) {
  // A full pool simply lets the returned map be destroyed, so the pool never grows past
  // kParamPoolSize.
  if (int(mParamList.size()) >= kParamPoolSize) return;
  dic.clear();
  mParamList.push_back(std::move(dic));
}

std::string PlatformComponentBase::ParamJson(const ParamMap& param) {
  OrderedJson j = OrderedJson::object();
  for (const auto& [k, v] : param) j[k] = v;
  return VornJson::Dump(j);
}

std::string PlatformComponentBase::MakeCallBackName(const std::string& actionName) {
  static int64_t lastTicks = 0;
  // The name carries local time in ticks of 100 nanoseconds: the offset in minutes is scaled by 60
  // * 10,000,000, so +480 minutes adds 288,000,000,000 ticks.
  int64_t utcMs = engine::Clock::NowUtcMs();
  int64_t ticks =
      engine::Clock::UtcTicks() + int64_t(engine::Clock::Current().LocalOffsetMinutes(utcMs)) * 60 * 10'000'000LL;
  // Two requests in the same tick, or a clock set back, would otherwise give equal names and one
  // callback would replace the other. With lastTicks at 1000 and ticks again 1000, the next name
  // ends in 1001.
  if (ticks <= lastTicks) ticks = lastTicks + 1;
  lastTicks = ticks;
  return actionName + "_" + std::to_string(ticks);
}

void PlatformComponentBase::CustomMethod(const std::string& eventName, ParamMap param) {
  // The text must be made first, because the next step moves the map away and empties it.
  std::string json = ParamJson(param);
  RecycleDic(std::move(param));
  CustomMethod(eventName, json);
}

void PlatformComponentBase::CustomMethod(const std::string& eventName, const std::string& paramJoson) {
  // Forwarding a log text through LogNormal is not echoed, so one log line does not produce
  // another.
  if (eventName.find("LogNormal") == std::string::npos)
    VornDebug::LogD("CustomMethod eventName: {0} , param:  {1}", eventName, paramJoson);
  Platform()->CustomMethod(eventName, paramJoson);
}

void PlatformComponentBase::CustomMethodByCallBack(const std::string& eventName, const std::string& paramJoson,
                                                   const std::string& callBackName, TextCallBack callBack) {
  // Registered before the call goes out, so an answer that comes quickly still finds its callback.
  AddCustomCallBack(callBackName, std::move(callBack));
  CustomMethod(eventName, paramJoson);
}

// An empty callback is ignored and leaves an earlier registration under the same name alone; a
// real one replaces it.
void PlatformComponentBase::AddCustomCallBack(const std::string& registerName, TextCallBack callBack) {
  if (!callBack) return;
  mCustomCallBacks.erase(registerName);
  mCustomCallBacks[registerName] = std::move(callBack);
}

std::string PlatformComponentBase::CustomMethodByString(const std::string& eventName, const std::string& paramJoson) {
  VornDebug::LogD("CustomMethodByString call eventName: {0} , paramJoson:  {1}", eventName, paramJoson);
  // An absent native result is turned into "", so callers cannot tell it from an empty answer.
  std::string ret = Platform()->CustomMethodByString(eventName, paramJoson).value_or("");
  VornDebug::Log(VornDebug::GetMessage("CustomMethodByString retString: {0}", ret), "FFCC00");
  return ret;
}

std::string PlatformComponentBase::CustomMethodByString(const std::string& eventName, ParamMap param) {
  std::string json = ParamJson(param);
  RecycleDic(std::move(param));
  VornDebug::LogD("CustomMethodByString call eventName: {0} , paramJoson:  {1}", eventName, json);
  std::string ret = Platform()->CustomMethodByString(eventName, json).value_or("");
  VornDebug::LogD("CustomMethodByString retString: {0}", ret);
  return ret;
}

// Routes an answer to the request that caused it, using the callBackName the request sent along.
// Malformed answers are logged by size only and dropped, and a name nobody waits for is dropped as
// well.
void PlatformComponentBase::PlatformCallBack(const std::string& param) {
  OrderedJson j;
  if (!VornJson::Parse(param, j) || !j.is_object()) {
    VornDebug::Error("PlatformCallBack: the answer is not a JSON object (" + std::to_string(param.size()) + " bytes).");
    return;
  }
  auto it = j.find("callBackName");
  if (it == j.end() || !it->is_string()) {
    VornDebug::Error("PlatformCallBack: the answer has no text member \"callBackName\".");
    return;
  }
  std::string name = it->get<std::string>();
  VornDebug::LogD("DoCustomCallBack callBackName: {0}, data: {1}", name, param);
  auto found = mCustomCallBacks.find(name);
  if (found == mCustomCallBacks.end()) return;
  // Moved out and erased before it runs, so the callback may register the same name again without
  // losing the new entry or destroying itself. It receives the whole JSON text, not just a
  // payload.
  TextCallBack callBack = std::move(found->second);
  mCustomCallBacks.erase(found);
  callBack(param);
}

// The common path for requests that expect an answer: a fresh name is put into the parameters and
// used as the callback key, and PlatformCallBack later matches the two. If callBack is empty,
// nothing is registered and the answer is dropped.
void PlatformComponentBase::RequestWithAnswer(const std::string& actionName, ParamMap param, TextCallBack callBack) {
  std::string name = MakeCallBackName(actionName);
  param["callBackName"] = name;
  std::string json = ParamJson(param);
  RecycleDic(std::move(param));
  // Has to precede the native call, for the same reason as in CustomMethodByCallBack.
  AddCustomCallBack(name, std::move(callBack));
  CustomMethod(actionName, json);
}

void PlatformComponentBase::Update() { DrainNativeMessages(); }

// Handlers, and the game callbacks they trigger, run inside this loop on the thread that calls
// Update.
void PlatformComponentBase::DrainNativeMessages() {
  for (const auto& m : engine::NativeBridge::Get().DrainMessages()) HandleNativeMessage(m.name, m.text);
}

void PlatformComponentBase::HandleNativeMessage(const std::string& name, const std::string& text) {
  // Maps message names to member functions taking the text. The casts on AdStatusListen choose its
  // string overload, because the name alone is ambiguous. A new message with a text needs an entry
  // here.
  static const std::map<std::string, void (PlatformComponentBase::*)(const std::string&)> kHandlers = {
      {"AdStatusListen",
       static_cast<void (PlatformComponentBase::*)(const std::string&)>(&PlatformComponentBase::AdStatusListen)},
      {"OnVideoAdReward", &PlatformComponentBase::OnVideoAdReward},
      {"PaymentDataList", &PlatformComponentBase::PaymentDataList},
      {"PaymentReturnData", &PlatformComponentBase::PaymentReturnData},
      {"RecheckReturnData", &PlatformComponentBase::RecheckReturnData},
      {"LoginData", &PlatformComponentBase::LoginData},
      {"PlatformCallBack", &PlatformComponentBase::PlatformCallBack},
      {"CloudRemoteConfigData", &PlatformComponentBase::CloudRemoteConfigData},
      {"IsOpenDebug", &PlatformComponentBase::IsOpenDebug},
      {"SimulateBackgroundAction", &PlatformComponentBase::SimulateBackgroundAction},
      {"OnGetSnapshot", &PlatformComponentBase::OnGetSnapshot},
      {"OnGetMultipleSnapshots", &PlatformComponentBase::OnGetMultipleSnapshots},
  };
  // These two handlers take no text and so do not fit the table's signature; any text sent with
  // them is ignored.
  if (name == "EnterForeground") return EnterForeground();
  if (name == "RecoveryCheckNetWork") return RecoveryCheckNetWork();
  auto it = kHandlers.find(name);
  if (it == kHandlers.end()) {
    VornDebug::LogWarning("Native message with an unknown name dropped: " + name);
    return;
  }
  (this->*(it->second))(text);
}

// ================================================================ advertising

bool PlatformComponentBase::CheckAd(AdsType type, const std::string& placeId) {
  return Platform()->CheckAd(type, placeId);
}

// Returns true when the request must not go on. The lock concerns only types that IsLockingAdsType
// accepts; others pass even while an ad is showing.
bool PlatformComponentBase::ShowLocked(AdsType type, const std::string& placeId, const ModelCallBack& callBack) {
  if (!mIsShowingAd || !IsLockingAdsType(type)) return false;
  // Milliseconds to seconds: a start at 1,000,000 and a clock at 1,031,500 give 31.5, which would
  // break the lock if mUnlockShowTime were 30. This keeps a lost closing message from blocking ads
  // for good.
  float age = float(VornTimeUtils::CurrentTimeMillis() - mShowAdTime) / 1000.f;
  if (mShowAdTime != 0 && age >= mUnlockShowTime) {
    VornDebug::Log("广告已加锁！超过" + Num(mUnlockShowTime) + "秒了，强制解锁! 已加锁时间:" + Num(age), "FFCC00");
    mIsShowingAd = false;
    return false;
  }
  VornDebug::Log("广告已加锁！已加锁时间:" + Num(age), "FFCC00");
  // The refusal is reported at once, before ShowLocked returns. The record lives on the stack, so
  // the callback must not keep the pointer.
  if (callBack) {
    VornAdData refused;
    refused.mType = type;
    refused.mPlaceId = placeId;
    refused.mStatus = CallBackStatus::CALL_FALIED;
    callBack(&refused);
  }
  return true;
}

void PlatformComponentBase::ShowAd(AdsType type, const std::string& placeId, ModelCallBack callBack, int px, int py) {
  if (ShowLocked(type, placeId, callBack)) return;
  // One callback is kept per place id, and a newer one replaces it. Without a callback, an earlier
  // one for the same place stays registered and would receive the result.
  if (callBack) {
    mCallBacks.erase("AD_" + placeId);
    mCallBacks["AD_" + placeId] = std::move(callBack);
  }
  // The lock and its start time are set before the native call, so they already hold when its
  // first answer is handled. OnVideoAdReward lifts the lock.
  if (IsLockingAdsType(type)) {
    mIsShowingAd = true;
    mShowAdTime = VornTimeUtils::CurrentTimeMillis();
  }
  Platform()->ShowAd(type, placeId, px, py);
}

void PlatformComponentBase::CloseAd(AdsType type) { Platform()->CloseAd(int(type)); }

bool PlatformComponentBase::CheckConfigAd(AdParamStruct s) {
  AdParam* p = AdParam::CreateParam();
  p->mType = int(s.mType);
  p->mCpPlaceId = s.mCpPlaceId;
  p->mValue = s.mValue;
  p->mGameCount = s.mGameCount;
  p->mRoundCount = s.mRoundCount;
  p->mStage = s.mStage;
  // The JSON is taken while the parameter object is still held; after Release it must not be
  // touched.
  std::string json = p->ToWireJson();
  p->Release();
  return Platform()->CheckConfigAd(json);
}

void PlatformComponentBase::ShowConfigAd(AdParamStruct s, ModelCallBack callBack) {
  // The lock is tested before anything is stored, so a refused request does not displace the
  // callback of the ad now showing.
  if (ShowLocked(s.mType, s.mCpPlaceId, callBack)) return;
  if (callBack) {
    // The key uses the place id from the request, and OnVideoAdReward looks it up by the mPlaceId
    // in the answer, so the two have to match for the callback to run.
    mCallBacks.erase("AD_" + s.mCpPlaceId);
    mCallBacks["AD_" + s.mCpPlaceId] = std::move(callBack);
  }
  if (IsLockingAdsType(s.mType)) {
    mIsShowingAd = true;
    mShowAdTime = VornTimeUtils::CurrentTimeMillis();
  }
  AdParam* p = AdParam::CreateParam();
  p->mType = int(s.mType);
  p->mCpPlaceId = s.mCpPlaceId;
  p->mPosX = s.mPosX;
  p->mPosY = s.mPosY;
  p->mWidth = s.mWidth;
  p->mHeight = s.mHeight;
  p->mValue = s.mValue;
  p->mGameCount = s.mGameCount;
  p->mRoundCount = s.mRoundCount;
  p->mStage = s.mStage;
  std::string json = p->ToWireJson();
  p->Release();
  Platform()->ShowConfigAd(json);
}

void PlatformComponentBase::CloseConfigAd(AdsType type, const std::string& placeId) {
  AdParam* p = AdParam::CreateParam();
  p->mCpPlaceId = placeId;
  p->mType = int(type);
  std::string json = p->ToWireJson();
  p->Release();
  Platform()->CloseConfigAd(json);
}

void PlatformComponentBase::AdStatusListen(const std::string& dataStr) {
  auto data = VornModelBase::Create<VornAdData>(dataStr);
  if (!data) return;
  AdStatusListen(*data);
}

// Tracks the two banner kinds. The DoShow flags mark a banner asked for but not yet confirmed, the
// IsShowed flags one the native side has reported as visible. Other ad types and statuses change
// nothing here.
void PlatformComponentBase::AdStatusListen(const VornAdData& adData) {
  // A banner can appear after a form that wants none has opened. The flag is then still set to
  // shown, but the banner is closed again straight away.
  bool topWantsNone = !ShowBannerFormList.empty() && ShowBannerFormList.back()->NotShowBanner;
  if (adData.mStatus == CallBackStatus::CALL_AD_SHOW) {
    if (adData.mType == AdsType::AT_NativeBanner) {
      DoShowNativeBanner = false;
      NativeBannerIsShowed = true;
      if (topWantsNone) {
        VornDebug::LogD("Close banner by is not show banner");
        CloseConfigAd(AdsType::AT_NativeBanner, NativeBannerPlaceId);
      }
    }
    if (adData.mType == AdsType::AT_Banner_Bottom) {
      DoShowBanner = false;
      BannerIsShowed = true;
      if (topWantsNone) {
        VornDebug::LogD("Close banner by is not show banner");
        CloseConfigAd(AdsType::AT_Banner_Bottom, BannerPlaceId);
      }
    }
  } else if (adData.mStatus == CallBackStatus::CALL_CLOSE) {
    if (adData.mType == AdsType::AT_Banner_Bottom) DoShowBanner = BannerIsShowed = false;
    if (adData.mType == AdsType::AT_NativeBanner) DoShowNativeBanner = NativeBannerIsShowed = false;
  }
}

void PlatformComponentBase::OnVideoAdReward(const std::string& dataStr) {
  auto data = VornModelBase::Create<VornAdData>(dataStr);
  if (!data) return;
  // Showing and clicking are steps on the way: lock and callback stay. Any other status ends the
  // ad, which frees the lock and delivers the result.
  if (data->mStatus == CallBackStatus::CALL_AD_SHOW || data->mStatus == CallBackStatus::CALL_AD_CLICK) return;
  if (IsLockingAdsType(data->mType)) mIsShowingAd = false;
  auto it = mCallBacks.find("AD_" + data->mPlaceId);
  if (it == mCallBacks.end()) return;
  // Removed before it runs, so the callback can start another ad for the same place. The record it
  // receives is freed when this method returns.
  ModelCallBack callBack = std::move(it->second);
  mCallBacks.erase(it);
  if (callBack) callBack(data.get());
}

// The ids are read afresh for each check, show and close, so a change applies from the next of
// those calls on.
void PlatformComponentBase::SetChangeBannerCpPlaceId(const std::string& bannerId, const std::string& nativeId) {
  BannerPlaceId = bannerId;
  NativeBannerPlaceId = nativeId;
}

std::string PlatformComponentBase::GetBannerCpPlaceId(AdsType adType) const {
  if (adType == AdsType::AT_NativeBanner) return NativeBannerPlaceId;
  if (adType == AdsType::AT_Banner_Bottom) return BannerPlaceId;
  return "";
}

// The caller has to Release the result. Position and size are not set here, since banner entries
// do not carry them.
AdParam* PlatformComponentBase::BannerParam(AdsType kind, const VornShowBannerData& entry) const {
  AdParam* p = AdParam::CreateParam();
  p->mType = int(kind);
  p->mCpPlaceId = GetBannerCpPlaceId(kind);
  p->mGameCount = entry.GameCount;
  p->mRoundCount = entry.RoundCount;
  p->mStage = entry.Stage;
  return p;
}

bool PlatformComponentBase::CanShowBanner(AdsType kind, const VornShowBannerData& entry) {
  AdParam* p = BannerParam(kind, entry);
  std::string json = p->ToWireJson();
  p->Release();
  return Platform()->CheckConfigAd(json);
}

// Goes to the platform object directly: banners take neither the ad lock nor a callback, and their
// status arrives through AdStatusListen.
void PlatformComponentBase::ShowBanner(AdsType kind, const VornShowBannerData& entry) {
  AdParam* p = BannerParam(kind, entry);
  std::string json = p->ToWireJson();
  p->Release();
  Platform()->ShowConfigAd(json);
}

void PlatformComponentBase::CloseBanner(AdsType kind) { CloseConfigAd(kind, GetBannerCpPlaceId(kind)); }

// Pushes a form's banner request on the stack and brings the visible banner in line with it.
// CloseBottomBanner later takes the entry off, so forms must close in the reverse order of
// opening.
void PlatformComponentBase::ShowBottomBanner(int uiFormId, AdsType adType, const std::string& sceneId, int gameCount,
                                             int roundCount, int stage) {
  VornShowBannerData* entry = VornShowBannerData::CreateParam();
  entry->UIFormId = uiFormId;
  entry->TargetAdsType = adType;
  entry->ShowAdsType = AdsType::None;
  entry->SceneId = sceneId;
  entry->GameCount = gameCount;
  entry->RoundCount = roundCount;
  entry->Stage = stage;
  // With no earlier form the new entry stands in for it. Its ShowAdsType is None, so it differs
  // from either choice and the banner is shown.
  VornShowBannerData* last = ShowBannerFormList.empty() ? entry : ShowBannerFormList.back();
  bool a = CanShowBanner(AdsType::AT_Banner_Bottom, *entry);
  bool b = CanShowBanner(AdsType::AT_NativeBanner, *entry);
  AdsType chosen;
  // The wanted kind wins if it is available or if neither is; the other is used only when it alone
  // is available. Asking for native with native unavailable and bottom available gives bottom.
  if (adType == AdsType::AT_NativeBanner)
    chosen = (b || !a) ? AdsType::AT_NativeBanner : AdsType::AT_Banner_Bottom;
  else
    chosen = (a || !b) ? AdsType::AT_Banner_Bottom : AdsType::AT_NativeBanner;
  AdsType other = chosen == AdsType::AT_NativeBanner ? AdsType::AT_Banner_Bottom : AdsType::AT_NativeBanner;
  // If the form below already has this kind on screen, no native call is made and the banner
  // simply stays.
  if (last->ShowAdsType != chosen) {
    // The old kind is closed before the new one is requested, so the two are not asked for
    // together.
    if (last->ShowAdsType == other) CloseBanner(other);
    if (chosen == AdsType::AT_NativeBanner)
      DoShowNativeBanner = true;
    else
      DoShowBanner = true;
    ShowBanner(chosen, *entry);
  }
  // Recorded only after the comparison, because on an empty stack last points to this same entry.
  entry->ShowAdsType = chosen;
  ShowBannerFormList.push_back(entry);
}

// Puts an entry on the stack for a form that must have no banner. Closing that form with
// CloseBottomBanner brings the banner of the form beneath back.
void PlatformComponentBase::NotShowBanner(int uiFormId) {
  if (!ShowBannerFormList.empty() && ShowBannerFormList.back()->ShowAdsType != AdsType::None)
    CloseBanner(ShowBannerFormList.back()->ShowAdsType);
  // The top entry names only the banner it asked for. These two flags also catch one that was
  // confirmed on screen without the top entry saying so; the same kind may be closed twice.
  if (NativeBannerIsShowed) {
    VornDebug::LogD("Close banner by is not show banner");
    CloseBanner(AdsType::AT_NativeBanner);
  }
  if (BannerIsShowed) {
    VornDebug::LogD("Close banner by is not show banner");
    CloseBanner(AdsType::AT_Banner_Bottom);
  }
  VornShowBannerData* entry = VornShowBannerData::CreateParam();
  entry->UIFormId = uiFormId;
  entry->TargetAdsType = AdsType::None;
  entry->SceneId = "";
  entry->ShowAdsType = AdsType::None;
  // AdStatusListen reads this on the top entry to close banners that appear late.
  entry->NotShowBanner = true;
  ShowBannerFormList.push_back(entry);
}

// Takes the top form's entry off and decides whether its banner stays, goes or gives way to what
// the form beneath wanted. A call for any form but the top one is logged and ignored.
void PlatformComponentBase::CloseBottomBanner(int uiFormId) {
  if (ShowBannerFormList.empty()) {
    VornDebug::LogDR("Not had show banner list");
    return;
  }
  VornShowBannerData* top = ShowBannerFormList.back();
  if (top->UIFormId != uiFormId) {
    VornDebug::LogDR("last Formid is not same lastData.UIFormId: {0}  uiFormId: {1}", top->UIFormId, uiFormId);
    return;
  }
  // The last form takes its banner with it; an entry that wanted none has nothing to close.
  if (ShowBannerFormList.size() == 1) {
    if (!top->NotShowBanner) CloseBanner(top->ShowAdsType);
  } else {
    VornShowBannerData* prev = ShowBannerFormList[ShowBannerFormList.size() - 2];
    // Both forms share the banner on screen, so it stays unless the lower form had settled for a
    // substitute and its wanted kind has since become available.
    if (top->ShowAdsType == prev->ShowAdsType) {
      if (top->ShowAdsType != prev->TargetAdsType && CanShowBanner(prev->TargetAdsType, *prev)) {
        CloseBanner(top->ShowAdsType);
        ShowBanner(prev->TargetAdsType, *prev);
        prev->ShowAdsType = prev->TargetAdsType;
      }
    } else {
      // The lower form first inherits what is on screen, so its record is right even if nothing is
      // switched below. A form that wants no banner keeps None.
      if (!prev->NotShowBanner) prev->ShowAdsType = top->ShowAdsType;
      if (top->ShowAdsType != prev->TargetAdsType) {
        // Keeps the present banner when the lower form's wanted kind cannot be shown. Say it
        // wanted native and the top shows bottom: if native is unavailable, bottom stays and is
        // recorded; if available, bottom closes and native is shown. When the top form had no
        // banner, the lower one's is requested regardless of the check.
        bool skip = !prev->NotShowBanner && !CanShowBanner(prev->TargetAdsType, *prev) && !top->NotShowBanner;
        if (!skip) {
          if (!top->NotShowBanner) CloseBanner(top->ShowAdsType);
          if (!prev->NotShowBanner) {
            ShowBanner(prev->TargetAdsType, *prev);
            prev->ShowAdsType = prev->TargetAdsType;
          }
        }
      }
    }
  }
  ShowBannerFormList.pop_back();
  // Released last, since top is read throughout the decision above.
  top->Release();
}

void PlatformComponentBase::SetAdBlockingStatus(bool isAdBlocking) {
  CustomMethod(AN::AdBlocking, std::string(isAdBlocking ? "true" : "false"));
}

void PlatformComponentBase::ShowSplashStatus(bool isShow) { CustomMethod("ShowSplashStatus", TrueFalse(isShow)); }

// ================================================================ leaderboards

void PlatformComponentBase::SubmitScore(int type, int64_t score, const std::string& leaderBoardId) {
  (void)leaderBoardId;
  // Numbers travel as text, because each parameter value is stored as a string. The map goes back
  // to the pool inside CustomMethod.
  ParamMap p = ParamDic();
  p["type_int"] = std::to_string(type);
  p["score_long"] = std::to_string(score);
  CustomMethod(AN::SubmitScore, std::move(p));
}

void PlatformComponentBase::LeaderboardsData(int type) {
  ParamMap p = ParamDic();
  p["type_int"] = std::to_string(type);
  CustomMethod(AN::LeaderboardScores, std::move(p));
}

void PlatformComponentBase::LocalUserAuthenticate(std::function<void()> callback) {
  // The game-centre service exists only on iOS; this build has none.
  (void)callback;
}

void PlatformComponentBase::GetMyScore(const std::string& leaderboardID, std::function<void(int64_t)> callback) {
  (void)leaderboardID, (void)callback;
}

// Sends the same action and fields as SubmitScore, plus a callBackName, so the outcome returns
// through PlatformCallBack.
void PlatformComponentBase::SubmitScoreByCallBack(int type, int64_t score, TextCallBack callBack) {
  ParamMap p = ParamDic();
  p["type_int"] = std::to_string(type);
  p["score_long"] = std::to_string(score);
  RequestWithAnswer(AN::SubmitScore, std::move(p), std::move(callBack));
}

// The four queries with a callback differ in their fields but share one path; timeSpan and
// collection are passed on unchecked.
void PlatformComponentBase::LoadTopScores(int type, const std::string& timeSpan, const std::string& collection,
                                          int maxResults, bool forceReload, TextCallBack callBack) {
  ParamMap p = ParamDic();
  p["type_int"] = std::to_string(type);
  p["timeSpan"] = timeSpan;
  p["collection"] = collection;
  p["maxResults_int"] = std::to_string(maxResults);
  p["forceReload_boolean"] = TrueFalse(forceReload);
  RequestWithAnswer(AN::LoadTopScores, std::move(p), std::move(callBack));
}

void PlatformComponentBase::LoadCurrentPlayerScore(int type, const std::string& timeSpan, const std::string& collection,
                                                   TextCallBack callBack) {
  ParamMap p = ParamDic();
  p["type_int"] = std::to_string(type);
  p["timeSpan"] = timeSpan;
  p["collection"] = collection;
  RequestWithAnswer(AN::LoadCurrentPlayerScore, std::move(p), std::move(callBack));
}

void PlatformComponentBase::LoadPlayerCenteredScores(int type, const std::string& timeSpan,
                                                     const std::string& collection, int maxResults, bool forceReload,
                                                     TextCallBack callBack) {
  ParamMap p = ParamDic();
  p["type_int"] = std::to_string(type);
  p["timeSpan"] = timeSpan;
  p["collection"] = collection;
  p["maxResults_int"] = std::to_string(maxResults);
  p["forceReload_boolean"] = TrueFalse(forceReload);
  RequestWithAnswer(AN::LoadPlayerCenteredScores, std::move(p), std::move(callBack));
}

void PlatformComponentBase::GetLeaderboardPlayIcon(const std::string& playerId, TextCallBack callBack) {
  ParamMap p = ParamDic();
  p["playerId"] = playerId;
  RequestWithAnswer(AN::GetLeaderboardPlayIcon, std::move(p), std::move(callBack));
}

// ================================================================ payments

void PlatformComponentBase::ToPay(int pId, ModelCallBack callBack) { ToPay(pId, VornPayType(0), std::move(callBack)); }

void PlatformComponentBase::ToPay(int pId, VornPayType payType, ModelCallBack callBack) {
  std::string key = kPayKeyPrefix + std::to_string(pId);
  // One purchase can wait per pay id; asking again for the same id replaces the earlier callback,
  // which then never runs. Different ids wait side by side.
  mCallBacks.erase(key);
  mCallBacks[key] = std::move(callBack);
  Platform()->ToPay(pId, payType);
}

void PlatformComponentBase::PaymentReturnData(const std::string& dataStr) {
  // The keys are sorted, so the first one not below "ToPay_" carries the prefix if any payment is
  // waiting. With "AD_x", "Login" and "ToPay_7" it lands on "ToPay_7"; without the last it reaches
  // the end and the message is not parsed.
  auto pending = mCallBacks.lower_bound(kPayKeyPrefix);
  if (pending == mCallBacks.end() || pending->first.rfind(kPayKeyPrefix, 0) != 0) return;  // nothing pending
  auto data = VornModelBase::Create<VornPayData>(dataStr);
  if (!data) return;
  auto it = mCallBacks.find(kPayKeyPrefix + std::to_string(data->mPayId));
  // An answer for another id leaves the waiting purchases untouched.
  if (it == mCallBacks.end()) {
    VornDebug::LogD("PaymentReturnData for pay id {0}, which is not pending: dropped", data->mPayId);
    return;
  }
  ModelCallBack callBack = std::move(it->second);
  mCallBacks.erase(it);
  if (callBack) callBack(data.get());
}

void PlatformComponentBase::PaymentDataList(const std::string& dataStr) {
  auto list = VornModelBase::Create<VornPayList>(dataStr);
  (void)list;
}

void PlatformComponentBase::RecheckReturnData(const std::string& dataStr) {
  auto data = VornModelBase::Create<VornPayData>(dataStr);
  (void)data;
}

// ================================================================ login

void PlatformComponentBase::Login(ModelCallBack action, int type) {
  // The first waiting login callback is kept and later ones are discarded until LoginData answers.
  // The native login is still started each time.
  if (action && mCallBacks.find("Login") == mCallBacks.end()) mCallBacks["Login"] = std::move(action);
  Platform()->Login(type);
}

void PlatformComponentBase::LoginData(const std::string& data) {
  // Stays null for a failed login, and null is what the callback then receives. An empty message
  // counts as failure too, but without an error line.
  std::unique_ptr<NetLoginData> record;
  if (!data.empty()) {
    // A login record is a JSON object carrying the account's open id; anything else is a failed login.
    OrderedJson j;
    bool ok = VornJson::Parse(data, j) && j.is_object() && j.contains("openid") && j["openid"].is_string();
    if (ok) {
      record = std::make_unique<NetLoginData>();
      ok = VornJson::FromJson(data, *record, VornJsonMode::FieldMapping);
    }
    if (ok) {
      // Success is decided by the record being readable, so this overwrites any mState the message
      // carried.
      record->mState = CallBackStatus::CALL_SUCCESS;
    } else {
      record.reset();
      VornDebug::Error("LoginData: the answer holds no login record (" + std::to_string(data.size()) +
                       " bytes); the login failed.");
    }
  }
  // Set before the callback runs, so code inside it already sees the new login state.
  IsGPLogin = record != nullptr;
  auto it = mCallBacks.find("Login");
  if (it == mCallBacks.end()) return;
  ModelCallBack callBack = std::move(it->second);
  mCallBacks.erase(it);
  if (callBack) callBack(record.get());
}

bool PlatformComponentBase::IsVisitor() { return Platform()->IsVisitor(); }
void PlatformComponentBase::OnLoginOut() { Platform()->OnLoginOut(); }

// ================================================================ remote configuration

void PlatformComponentBase::CloudRemoteConfigData(const std::string& dataStr) {
  // Created by the first message, even one that then fails to parse. Until then the getters find
  // no entry and give their defaults.
  if (!mConfigData) mConfigData = std::make_unique<std::map<std::string, std::unique_ptr<FBCData>>>();
  VornDebug::LogI("{0}-{1}", "RemoteConfig", dataStr);
  VornArray<FBCData> entries;
  if (!VornJson::FromJson(dataStr, entries, VornJsonMode::ObjectMapper)) {
    VornDebug::Error("CloudRemoteConfigData: the message is not a JSON object (" + std::to_string(dataStr.size()) +
                     " bytes).");
    return;
  }
  // Merges into what is there: keys in the message replace their old entry, keys not mentioned
  // keep theirs. Entries without a key are skipped.
  for (const auto& entry : entries.Values()) {
    if (!entry.mKey) continue;
    (*mConfigData)[*entry.mKey] = std::make_unique<FBCData>(entry);
  }
}

// The map owns the result, and a later message with the same key frees it, so the pointer must not
// be held across updates. Null means the key is unknown.
FBCData* PlatformComponentBase::GetFBCData(const std::string& key) {
  if (!mConfigData) return nullptr;
  auto it = mConfigData->find(key);
  return it == mConfigData->end() ? nullptr : it->second.get();
}

std::string PlatformComponentBase::GetConfigStr(const std::string& key) {
  FBCData* d = GetFBCData(key);
  // Gives "" both for an unknown key and for an entry without a value.
  return d && d->mValue ? *d->mValue : std::string();
}

// An unknown key gives 0; otherwise the entry does its own conversion. The long, double and bool
// getters work the same way.
int32_t PlatformComponentBase::GetConfigInt(const std::string& key) {
  FBCData* d = GetFBCData(key);
  return d ? d->Int() : 0;
}

int64_t PlatformComponentBase::GetConfigLong(const std::string& key) {
  FBCData* d = GetFBCData(key);
  return d ? d->Long() : 0;
}

double PlatformComponentBase::GetConfigDouble(const std::string& key) {
  FBCData* d = GetFBCData(key);
  return d ? d->Double() : 0;
}

bool PlatformComponentBase::GetConfigBool(const std::string& key) {
  FBCData* d = GetFBCData(key);
  return d ? d->Bool() : false;
}

// Reads the raw text and parses it as a 32-bit integer despite the wider return type, so a larger
// number gives 0 with a warning. Missing or empty values give 0 silently.
int64_t PlatformComponentBase::GetConfigOldLong(const std::string& key) {
  std::string text = GetConfigStr(key);
  if (text.empty()) return 0;
  if (auto v = FBCData::ParseInt(text)) return *v;
  VornDebug::LogWarning("Remote config value of '" + key + "' is not a valid 32-bit integer; using 0.");
  return 0;
}

// ================================================================ cloud saves

void PlatformComponentBase::ShowSavedGamesUI() { Platform()->CustomMethod(AN::ShowSavedGamesUI, std::nullopt); }

// Snapshot messages are passed on unparsed to the save service; nothing about them is kept here.
void PlatformComponentBase::OnGetSnapshot(const std::string& json) {
  GPSaveGameService::Instance()->OnGetSnapshot(json);
}

void PlatformComponentBase::OnGetMultipleSnapshots(const std::string& json) {
  GPSaveGameService::Instance()->OnGetMultipleSnapshots(json);
}

// The answer reaches callBack through PlatformCallBack, matched by the generated name.
void PlatformComponentBase::WriteSnapshot(const std::string& saveData, TextCallBack callBack) {
  ParamMap p = ParamDic();
  p["saveData"] = saveData;
  RequestWithAnswer(AN::WriteSnapshot, std::move(p), std::move(callBack));
}

void PlatformComponentBase::ResolvedSnapshot(bool isSaveConflict, TextCallBack callBack) {
  ParamMap p = ParamDic();
  p["isSaveConflict_boolean"] = TrueFalse(isSaveConflict);
  RequestWithAnswer(AN::ResolvedSnapshot, std::move(p), std::move(callBack));
}

// Sends no callBackName, unlike the two snapshot calls above, so no callback is tied to this
// request.
void PlatformComponentBase::LoadSnapshot(const std::string& saveName) {
  ParamMap p = ParamDic();
  p["saveName"] = saveName;
  CustomMethod(AN::LoadSnapshot, std::move(p));
}

void PlatformComponentBase::LoadSnapshotByPlayerId() { LoadSnapshot(""); }

// ================================================================ device, application, network

void PlatformComponentBase::HideLogo() { Platform()->HideLogo(); }
void PlatformComponentBase::Vibrate(int time) { Platform()->Vibrate(time); }
void PlatformComponentBase::CheckVersion() { Platform()->CheckVersion(); }
bool PlatformComponentBase::IsIphoneX() { return Platform()->IsIphoneX(); }
// A channel the platform does not supply becomes "".
std::string PlatformComponentBase::GetChannel() { return Platform()->GetChannel().value_or(""); }
int32_t PlatformComponentBase::GetVersionCode() { return Platform()->GetVersionCode(); }
std::string PlatformComponentBase::GetIDFVAndUA() { return Platform()->GetIDFVAndUA(); }

void PlatformComponentBase::ToShare(const std::string& title, const std::string& content, const std::string& url) {
  Platform()->ToShare(title, content, url);
}

void PlatformComponentBase::Rate(int star) { Platform()->Rate(star); }
void PlatformComponentBase::CopyToClipboard(const std::string& input) { Platform()->CopyToClipboard(input); }
void PlatformComponentBase::DownloadApp(const std::string& url) { Platform()->DownloadApp(url); }
void PlatformComponentBase::ExitGame() { Platform()->ExitGame(); }

void PlatformComponentBase::GotoReview(int star) { CustomMethod(AN::GotoReview, std::to_string(star)); }

bool PlatformComponentBase::JoinChatGroup(const std::string& key) {
  std::string answer = CustomMethodByString(AN::JoinChatGroup, key);
  // Any answer other than "true" or "false" (in any letter case) counts as false.
  return FBCData::ParseBool(answer).value_or(false);
}

std::string PlatformComponentBase::GetDeviceLevel() { return CustomMethodByString(AN::GetDeviceLevel, std::string()); }
void PlatformComponentBase::PrivacyPolicy() { CustomMethod(AN::PrivacyPolicy, std::string("privacy")); }
// Uses the same action and argument as PrivacyPolicy but through the call that returns text. The
// argument, "privacy" or "subscribe", tells the two documents apart.
std::string PlatformComponentBase::GetPrivacyPolicyUrl() {
  return CustomMethodByString(AN::PrivacyPolicy, std::string("privacy"));
}
void PlatformComponentBase::OpenSubscribeUrl() { CustomMethod(AN::PrivacyPolicy, std::string("subscribe")); }
std::string PlatformComponentBase::GetSubscribeUrl() {
  return CustomMethodByString(AN::PrivacyPolicy, std::string("subscribe"));
}
void PlatformComponentBase::CMPPolicy(const std::string& param) { CustomMethod(AN::CMPPolicy, param); }
void PlatformComponentBase::CMPPolicyRequest() { CustomMethod(AN::CMPPolicy, std::string("request")); }
void PlatformComponentBase::CMPPolicyReset() { CustomMethod(AN::CMPPolicy, std::string("reset")); }
// All four consent calls share one action name and differ in the argument; only this one goes
// through the call that returns text.
std::string PlatformComponentBase::CMPPolicyStatus() {
  return CustomMethodByString(AN::CMPPolicy, std::string("consentStatus"));
}

// The time is passed on as given, with no conversion or range check.
void PlatformComponentBase::LocalNotification(const std::string& title, const std::string& content, int64_t time) {
  ParamMap p = ParamDic();
  p["title"] = title;
  p["content"] = content;
  p["time_long"] = std::to_string(time);
  CustomMethod(AN::LocalNotification, std::move(p));
}

void PlatformComponentBase::LogNormal(const std::string& param) { CustomMethod(AN::LogNormal, param); }
void PlatformComponentBase::LogPerfStart(const std::string& param) { CustomMethod(AN::LogPerfStart, param); }
void PlatformComponentBase::LogPerfStop(const std::string& param) { CustomMethod(AN::LogPerfStop, param); }

// Decides by the start of the device model, after trimming and lower-casing: "iPad8,1" begins with
// "ipa" and gives true, "iPhone14,2" gives false.
bool PlatformComponentBase::IsIpad() {
  std::string model = PlatformEnvironment::DeviceModel();
  size_t b = 0, e = model.size();
  while (b < e && std::isspace(static_cast<unsigned char>(model[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(model[e - 1]))) --e;
  model = model.substr(b, e - b);
  std::transform(model.begin(), model.end(), model.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  // Keeps the three-letter comparisons to models that have three letters; an empty model is not an
  // iPad.
  if (model.size() < 3) return false;
  if (model.compare(0, 3, "iph") == 0) return false;
  return model.compare(0, 3, "ipa") == 0;
}

void PlatformComponentBase::RecordCustomException(const std::string& name, const std::string& reason,
                                                  const std::string& stackTraceString) {
  // The error line written below comes back here through the log hook; it is not reported again.
  static bool reporting = false;
  if (reporting) return;
  // Stays set over all three steps below, because any of them could write an error line and
  // re-enter through the hook installed in the constructor.
  reporting = true;
  VornDebug::LogEST(stackTraceString, "{0}-{1}", name, reason);
  LogNormal(stackTraceString);
  Platform()->RecordCustomException(name, reason, stackTraceString);
  reporting = false;
}

// Only the exact text "1" turns debugging on; anything else, including an empty text, turns it
// off.
void PlatformComponentBase::IsOpenDebug(const std::string& ret) { IsDebug = ret == "1"; }

void PlatformComponentBase::SimulateBackgroundAction(const std::string& dataStr) {
  VornDebug::LogD("SimulateBackgroundAction{0}", dataStr);
  // "1" means going to the background; any other text is taken as coming back.
  if (dataStr == "1") {
    PlatformEnvironment::Pause();
    // A second background message keeps the volumes saved by the first (the groups are muted now).
    if (mBackgroundMuted) return;
    mBackgroundMuted = true;
    // Each volume is read before its group is set to 0; the other order would save the 0 and leave
    // the game silent after the return.
    _MusicVolume = PlatformEnvironment::Volume("Music");
    PlatformEnvironment::SetVolume("Music", 0);
    _SoundVolume = PlatformEnvironment::Volume("Sound");
    PlatformEnvironment::SetVolume("Sound", 0);
    return;
  }
  PlatformEnvironment::Resume();
  if (!mBackgroundMuted) return;  // nothing was muted: the volumes stay as they are
  // Cleared so that a second foreground message does not overwrite volumes changed in the
  // meantime.
  mBackgroundMuted = false;
  PlatformEnvironment::SetVolume("Music", _MusicVolume);
  PlatformEnvironment::SetVolume("Sound", _SoundVolume);
}

void PlatformComponentBase::EnterForeground() { RecoveryCheckNetWork(); }
void PlatformComponentBase::RecoveryCheckNetWork() { UpdateNetWork(); }

Vorn::EnumNetWorkState PlatformComponentBase::GetNetWorkState() {
  using R = PlatformEnvironment::Reachability;
  switch (PlatformEnvironment::InternetReachability()) {
    case R::NotReachable:
      return Vorn::EnumNetWorkState::No;
    case R::ReachableViaLocalAreaNetwork:
      return Vorn::EnumNetWorkState::Wifi;
    case R::ReachableViaCarrierDataNetwork:
      return Vorn::EnumNetWorkState::Mobile;
  }
  // Reached only for a value outside the three cases.
  return Vorn::EnumNetWorkState::None;
}

// AloneAPPNotNet counts as closed, although the device itself may report a connection.
bool PlatformComponentBase::GetNetWorkIsOpen() const {
  return EnumNetWorkState == Vorn::EnumNetWorkState::Wifi || EnumNetWorkState == Vorn::EnumNetWorkState::Mobile;
}

// Combines what the device reports with an optional probe. The device can report a network that
// the game still cannot use, and OnRecheckNet records that case.
void PlatformComponentBase::UpdateNetWork() {
  Vorn::EnumNetWorkState s = GetNetWorkState();
  auto recheck = [this](bool ok) { OnRecheckNet(ok); };
  // Only a successful probe leads out of this state, so the device's report is set aside and s is
  // forced back. That also skips the branch below that stops the probe.
  if (EnumNetWorkState == Vorn::EnumNetWorkState::AloneAPPNotNet) {
    PlatformEnvironment::StartProbe(recheck);
    s = Vorn::EnumNetWorkState::AloneAPPNotNet;
  } else if (s != EnumNetWorkState) {
    EnumNetWorkState = s;
  }
  if (s == Vorn::EnumNetWorkState::No) {
    PlatformEnvironment::StopProbe();
    return;
  }
  // For a network the device calls reachable, probing is optional: without a configuration, or
  // with OpenCheckNet off, the reported state stands.
  if (GameEntryBase::VornConfig && GameEntryBase::VornConfig->CustomBool("OpenCheckNet"))
    PlatformEnvironment::StartProbe(recheck);
}

void PlatformComponentBase::OnRecheckNet(bool ok) {
  if (ok) {
    // The device is asked again, since the connection may have changed while the probe ran.
    EnumNetWorkState = GetNetWorkState();
    return;
  }
  // Ten failures, counts 0 to 9, each schedule a further attempt; the eleventh returns without
  // one, which ends the retries. A success does not set the count back.
  if (mAloneNotNetCheckCount > 9) return;
  EnumNetWorkState = Vorn::EnumNetWorkState::AloneAPPNotNet;
  ++mAloneNotNetCheckCount;
  Invoke("UpdateNetWork", 60.f, [this] { UpdateNetWork(); });
}

// ================================================================ analytics

void PlatformComponentBase::SendEvent(const std::string& eventName, ParamMap* param, bool isInsight) {
  // Adds the entry to the caller's own map, where it remains after the call. With a null map the
  // Insight request has no effect.
  if (param && isInsight) (*param)["Insight"] = "true";
  // A null or empty map is sent as empty text, not as "{}".
  std::string text = (!param || param->empty()) ? std::string() : ParamJson(*param);
  Platform()->OnEventCount(eventName, text);
}

// For parameters already in JSON form; the text is not checked.
void PlatformComponentBase::SendEvent(const std::string& eventName, const std::string& Jsonparam) {
  Platform()->OnEventCount(eventName, Jsonparam);
}

void PlatformComponentBase::OnUserProperty(const std::string& eventName, const std::string& param) {
  Platform()->OnUserProperty(eventName, param);
}

// Differs from OnUserProperty only in the native method it ends in.
void PlatformComponentBase::OnEventUserProperty(const std::string& eventName, const std::string& param) {
  Platform()->OnEventUserProperty(eventName, param);
}

}  // namespace Vorn
