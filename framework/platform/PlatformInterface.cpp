/*
 * Simulates the native services inside the process: a request is answered by posting a named
 * message with serialized data to the native bridge, from where the platform component picks it
 * up. An ad request runs through DoShow, a timer owned by that component, and Present, which posts
 * the shown status and then, for videos and banners, the result. InitSdk comes first, because it
 * reads the view flags, builds the placeholder objects and starts the delay after which banners
 * count as ready. Placeholders belong to the scene and can vanish with it, so their pointers go
 * through Live before use. Custom methods are separate and take their answers from a process-wide
 * table.
 */
#include "framework/platform/PlatformInterface.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/native/NativeBridge.h"
#include "engine/tween/TweenLifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameEntryBase.h"
#include "framework/VornConfigComponent.h"
#include "framework/VornDebug.h"
#include "framework/platform/AdParam.h"
#include "framework/platform/NetLoginData.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VornAdData.h"
#include "framework/platform/VornPayData.h"

namespace Vorn {

namespace {
// Gives the label text for a placeholder; a value without a name here is shown as its number.
std::string TypeName(AdsType type) {
  switch (type) {
    case AdsType::None:
      return "None";
    case AdsType::AT_Banner_Top:
      return "AT_Banner_Top";
    case AdsType::AT_Banner_Bottom:
      return "AT_Banner_Bottom";
    case AdsType::AT_Interstitial:
      return "AT_Interstitial";
    case AdsType::AT_RewardVideo:
      return "AT_RewardVideo";
    case AdsType::AT_Native:
      return "AT_Native";
    case AdsType::AT_FullScreenVideo:
      return "AT_FullScreenVideo";
    case AdsType::AT_SplashAd:
      return "AT_SplashAd";
    case AdsType::AT_NativeBanner:
      return "AT_NativeBanner";
    case AdsType::AT_Banner_Native_Top:
      return "AT_Banner_Native_Top";
    case AdsType::AT_Interstitial_Graphic:
      return "AT_Interstitial_Graphic";
    case AdsType::AT_Interactive:
      return "AT_Interactive";
    case AdsType::AT_Reward_IntVideo:
      return "AT_Reward_IntVideo";
    case AdsType::AT_Native_Int:
      return "AT_Native_Int";
    default:
      return std::to_string(int(type));
  }
}

void Post(const char* message, AdsType type, const std::string& placeId, CallBackStatus status) {
  VornAdData data;
  data.mType = type;
  data.mPlaceId = placeId;
  data.mStatus = status;
  engine::NativeBridge::Get().PostMessage(message, data.Serialization2());
}

// The path matches the tree MakePlaceholder builds. A configured object without that child, or
// without a Text on it, stays unlabelled.
void SetLabel(engine::GameObject* node, const std::string& text) {
  if (!node) return;
  if (auto* label = node->FindChild("Node/Text"))
    if (auto* t = label->GetComponent<engine::Text>()) t->SetText(text);
}

engine::Button* CloseButton(engine::GameObject* node) {
  engine::GameObject* close = node ? node->FindChild("Node/CloseButton") : nullptr;
  return close ? close->GetComponent<engine::Button>() : nullptr;
}

// A UI object under `parent`, anchored between `anchorMin` and `anchorMax` with zero offsets.
engine::GameObject* UiObject(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin,
                             engine::Vector2 anchorMax) {
  auto* go = engine::GameObject::Create(name, std::make_unique<engine::RectTransform>(), parent);
  // The cast holds because the object was created with a RectTransform one line earlier.
  auto* rect = static_cast<engine::RectTransform*>(go->transform());
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  return go;
}

// These are the kinds with a ready flag of their own in CheckAd, so they are the ones DoShow may
// have to delay.
bool IsBannerKind(AdsType type) {
  return type == AdsType::AT_Banner_Top || type == AdsType::AT_Banner_Bottom || type == AdsType::AT_NativeBanner;
}
}  // namespace

// Runs fn after the given seconds and returns the timer's name, with which the caller can cancel
// it or ask whether it is pending. The serial makes each name distinct within this object. Without
// a component fn has already run when the name is returned, so callers must not rely on a delay.
std::string PlatformInterface::After(float seconds, std::function<void()> fn) {
  std::string name = "PlatformSim_" + std::to_string(++mTimerSerial);
  if (auto* owner = GameEntryBase::Platform) {
    owner->Invoke(name, seconds, std::move(fn));
  } else {
    fn();  // no component to own the timer: answer at once
  }
  return name;
}

engine::GameObject* PlatformInterface::MakePlaceholder(const std::string& adObjectKey, const std::string& templateName,
                                                       bool withClose, engine::GameObject* root) {
  auto* config = GameEntryBase::VornConfig;
  if (config) {
    // A configured object is used as it is: nothing is added to it and its active state is left
    // alone.
    if (auto* set = config->AdConfigObject(adObjectKey)) {
      mAlive[set] = engine::TweenLifetime::TokenOf(set);
      return set;
    }
  }
  // The placeholder, stretched over the form root: a panel ("Node") with a label and, for the
  // video, a close button. Bottom and top banners take a strip of the screen, the video all of it.
  auto* node = UiObject(templateName, root ? root->transform() : nullptr, {0, 0}, {1, 1});
  // Anchors are fractions of the parent, with y growing upwards. Under a root 1920 units high, the
  // bottom strip spans 0 to 192 and the top strip 1728 to 1920.
  engine::Vector2 panelMin{0, 0}, panelMax{1, 1};
  if (templateName == "BottomBannerNode") panelMax = {1, 0.1f};
  if (templateName == "TopBannerNode") panelMin = {0, 0.9f};
  auto* panel = UiObject("Node", node->transform(), panelMin, panelMax);
  panel->AddComponent<engine::Image>()->SetColor(engine::Color(0.2f, 0.2f, 0.2f, 0.9f));
  auto* label = UiObject("Text", panel->transform(), {0, 0}, {1, 1})->AddComponent<engine::Text>();
  label->SetColor(engine::Color::White());
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  if (withClose) {
    auto* close = UiObject("CloseButton", panel->transform(), {0.85f, 0.85f}, {0.98f, 0.98f});
    close->AddComponent<engine::Image>();
    close->AddComponent<engine::Button>();
  }
  // Starts hidden; Present switches it on when an ad is shown.
  node->SetActive(false);
  mAlive[node] = engine::TweenLifetime::TokenOf(node);
  return node;
}

// Returns the node while its object exists, otherwise clears the caller's pointer and returns
// null. The lifetime token is read instead of the object, since the pointer may already dangle.
// Removing the dead entry matters because a later object could get the same address and would
// inherit the dead token.
engine::GameObject* PlatformInterface::Live(engine::GameObject*& node) {
  if (!node) return nullptr;
  auto it = mAlive.find(node);
  if (it == mAlive.end()) it = mAlive.emplace(node, engine::TweenLifetime::TokenOf(node)).first;
  if (*it->second) return node;
  mAlive.erase(it);
  node = nullptr;
  return nullptr;
}

void PlatformInterface::InitSdk(int type) {
  (void)type;
  auto* config = GameEntryBase::VornConfig;
  // Without a configuration both flags are false, and ads are then answered without any visible
  // object.
  CanShowVideoView = config && config->AdConfigBool("CanShowVideoView");
  CanShowBannerView = config && config->AdConfigBool("CanShowBannerView");
  // Placeholders need a scene; without one the ads answer without them.
  engine::GameObject* root =
      engine::Engine::Current() ? engine::GameObject::Find("Builtin/UI/UI Form Instances") : nullptr;
  if (CanShowBannerView && engine::Engine::Current()) {
    // A repeated call keeps placeholders that are still alive and rebuilds only those destroyed
    // since, for example by a scene change.
    if (!Live(mBottomBannerNode))
      mBottomBannerNode = MakePlaceholder("BottomBannerNode", "BottomBannerNode", false, root);
    if (!Live(mTopBannerNode)) mTopBannerNode = MakePlaceholder("TopBannerNode", "TopBannerNode", false, root);
  }
  if (CanShowVideoView && engine::Engine::Current() && !Live(mVideoNode))
    mVideoNode = MakePlaceholder("AdVideoViewNode", "VideoNode", true, root);
  // Until this timer fires, banner requests take the delayed path in DoShow.
  After(mBannerDelayInit, [this] {
    mBottomBannerIsReady = true;
    mTopBannerIsReady = true;
    mBottomNativeBannerIsReady = true;
  });
}

std::optional<std::string> PlatformInterface::GetChannel() {
  if (auto* config = GameEntryBase::VornConfig) return config->ChannelName;
  return std::string();
}

// Logs in with the device identifier as the open id. The answer goes through the message queue
// rather than a direct call, so it reaches the component the same way as other native messages.
void PlatformInterface::Login(int type) {
  (void)type;
  NetLoginData data;
  if (auto* config = GameEntryBase::VornConfig) data.openid = config->DeviceUniqueIdentifier();
  data.name = "";
  engine::NativeBridge::Get().PostMessage("LoginData", data.Serialization());
}

// Answers each purchase with success and sends the pay id back, which lets the component find the
// callback waiting for that purchase.
void PlatformInterface::ToPay(int payId, VornPayType payType) {
  VornPayData data;
  data.mPayId = payId;
  data.mPayType = payType;
  data.mStatus = CallBackStatus::CALL_SUCCESS;
  engine::NativeBridge::Get().PostMessage("PaymentReturnData", data.Serialization2());
}

bool PlatformInterface::CheckAd(AdsType type, const std::string& placeId) {
  (void)placeId;
  switch (type) {
    case AdsType::AT_Banner_Top:
      return mTopBannerIsReady;
    case AdsType::AT_Banner_Bottom:
      return mBottomBannerIsReady;
    case AdsType::AT_NativeBanner:
      return mBottomNativeBannerIsReady;
    case AdsType::AT_Interstitial:
    case AdsType::AT_RewardVideo:
    case AdsType::AT_Reward_IntVideo:
      // With video views on, readiness depends on a placeholder that still exists; with them off
      // there is nothing to show and the ad counts as ready.
      return CanShowVideoView ? Live(mVideoNode) != nullptr : true;
    default:
      return true;
  }
}

bool PlatformInterface::CheckConfigAd(const std::string& adParamJson) {
  auto param = VornModelBase::Create<AdParam>(adParamJson);
  // Parameters that yield no object count as an ad that is not ready.
  if (!param) return false;
  return CheckAd(AdsType(param->mType), param->mCpPlaceId);
}

void PlatformInterface::ShowAd(AdsType type, const std::string& placeId, int px, int py) {
  (void)px, (void)py;
  DoShow(type, placeId);
}

void PlatformInterface::ShowConfigAd(const std::string& adParamJson) {
  auto param = VornModelBase::Create<AdParam>(adParamJson);
  if (!param) return;
  DoShow(AdsType(param->mType), param->mCpPlaceId);
}

// Schedules Present. With a component present, the short 0.01 second wait lets the caller finish
// before the ad's messages are posted. A banner that is not ready waits mBannerDelay instead,
// under a timer remembered by type so that CloseAd can cancel it.
void PlatformInterface::DoShow(AdsType type, const std::string& placeId) {
  if (IsBannerKind(type)) {
    if (CheckAd(type, placeId)) {
      After(0.01f, [this, type, placeId] { Present(type, placeId); });
      return;
    }
    // A newer request replaces the waiting one. Two requests for AT_Banner_Bottom before it is
    // ready lead to one Present, with the second place id.
    if (auto it = mDoAdShowTimers.find(type); it != mDoAdShowTimers.end()) {
      if (auto* owner = GameEntryBase::Platform) owner->CancelInvoke(it->second);
      mDoAdShowTimers.erase(it);
    }
    mDoAdShowTimers[type] = After(mBannerDelay, [this, type, placeId] { Present(type, placeId); });
    return;
  }
  After(0.01f, [this, type, placeId] { Present(type, placeId); });
}

void PlatformInterface::ReportResult(AdsType type, const std::string& placeId) {
  Post("OnVideoAdReward", type, placeId, CallBackStatus::CALL_SUCCESS);
}

void PlatformInterface::Present(AdsType type, const std::string& placeId) {
  // The shown status goes out before any result, and also for types that get no result below.
  Post("AdStatusListen", type, placeId, CallBackStatus::CALL_AD_SHOW);
  if (int(type) > 12) return;
  switch (type) {
    case AdsType::AT_Interstitial:
    case AdsType::AT_RewardVideo:
    case AdsType::AT_Reward_IntVideo: {
      // With no video to close, nobody could press the button, so the result is reported at once.
      if (!CanShowVideoView || !Live(mVideoNode)) {
        ReportResult(type, placeId);
        return;
      }
      mVideoNode->SetActive(true);
      SetLabel(mVideoNode, TypeName(type));
      engine::Button* button = CloseButton(mVideoNode);
      if (!button) {
        VornDebug::LogDR("未找到编辑器的关闭按钮 默认 不显示了");
        ReportResult(type, placeId);
        mVideoNode->SetActive(false);
        return;
      }
      // The same button serves successive videos. Without clearing it, one press would also report
      // the results of earlier ads.
      button->onClick().RemoveAllListeners();
      button->onClick().AddListener([this, type, placeId] {
        ReportResult(type, placeId);
        // The placeholder may have been destroyed between showing and pressing, so it is checked
        // again.
        if (Live(mVideoNode)) mVideoNode->SetActive(false);
      });
      return;
    }
    // Both kinds share the bottom placeholder, and the label tells which one is showing. Unlike a
    // video, a banner reports its result immediately, with or without a visible strip.
    case AdsType::AT_Banner_Bottom:
    case AdsType::AT_NativeBanner:
      ReportResult(type, placeId);
      if (CanShowBannerView && Live(mBottomBannerNode)) {
        mBottomBannerNode->SetActive(true);
        SetLabel(mBottomBannerNode, TypeName(type));
      }
      return;
    case AdsType::AT_Banner_Top:
      ReportResult(type, placeId);
      if (CanShowBannerView && Live(mTopBannerNode)) {
        mTopBannerNode->SetActive(true);
        SetLabel(mTopBannerNode, TypeName(type));
      }
      return;
    default:
      return;
  }
}

// Presses the real button, so the listener set by Present reports the result and hides the video.
// Without a live placeholder or a button nothing happens.
void PlatformInterface::PressVideoClose() {
  if (auto* button = CloseButton(Live(mVideoNode))) button->Press();
}

// Closes an ad or withdraws a banner still waiting for its delay. The timer entry stays in the map
// after firing, so IsInvoking tells the cases apart: a fired timer means the banner was presented
// and gets the close step, while a pending one is cancelled without a close message because
// nothing was shown.
void PlatformInterface::CloseAd(int type) {
  AdsType kind = AdsType(type);
  if (auto it = mDoAdShowTimers.find(kind); it != mDoAdShowTimers.end()) {
    // Copied first, since erasing the entry destroys the string it holds.
    std::string name = it->second;
    mDoAdShowTimers.erase(it);
    auto* owner = GameEntryBase::Platform;
    bool fired = !owner || !owner->IsInvoking(name);
    if (fired) CloseStep(kind);
    if (owner) owner->CancelInvoke(name);
    return;
  }
  CloseStep(kind);
}

void PlatformInterface::CloseConfigAd(const std::string& adParamJson) {
  auto param = VornModelBase::Create<AdParam>(adParamJson);
  if (!param) return;
  CloseAd(param->mType);
}

// Posts the close status for whatever type is given, then hides the matching banner strip. The
// video placeholder is hidden by its own button instead.
void PlatformInterface::CloseStep(AdsType type) {
  Post("AdStatusListen", type, "", CallBackStatus::CALL_CLOSE);
  if (!CanShowBannerView) return;
  if (type == AdsType::AT_Banner_Top && Live(mTopBannerNode)) mTopBannerNode->SetActive(false);
  if ((type == AdsType::AT_Banner_Bottom || type == AdsType::AT_NativeBanner) && Live(mBottomBannerNode))
    mBottomBannerNode->SetActive(false);
}

namespace {
std::map<std::string, PlatformInterface::CustomMethodAnswer>& CustomMethodAnswers() {
  // Built on first use, so answers can be registered even during static initialisation. The table
  // is shared by all instances.
  static std::map<std::string, PlatformInterface::CustomMethodAnswer> answers;
  return answers;
}
}  // namespace

// Registers or replaces the answer for an event; an empty function removes it.
void PlatformInterface::SetCustomMethodAnswer(const std::string& eventName, CustomMethodAnswer answer) {
  if (answer)
    CustomMethodAnswers()[eventName] = std::move(answer);
  else
    CustomMethodAnswers().erase(eventName);
}

bool PlatformInterface::HasCustomMethodAnswer(const std::string& eventName) {
  return CustomMethodAnswers().count(eventName) != 0;
}

// Runs the registered answer and posts its text as a PlatformCallBack message. An unregistered
// event, a missing parameter or an answer without a value posts nothing, so a callback waiting for
// it is not run.
void PlatformInterface::CustomMethod(const std::string& eventName, const std::optional<std::string>& param) {
  auto found = CustomMethodAnswers().find(eventName);
  if (found == CustomMethodAnswers().end() || !param) return;
  if (std::optional<std::string> answer = found->second(*param))
    engine::NativeBridge::Get().PostMessage("PlatformCallBack", *answer);
}

// Returns the answer directly instead of posting it; an unregistered event and an answer without a
// value both give an empty string.
std::optional<std::string> PlatformInterface::CustomMethodByString(const std::string& eventName,
                                                                   const std::string& param) {
  auto found = CustomMethodAnswers().find(eventName);
  if (found == CustomMethodAnswers().end()) return std::string();
  return found->second(param).value_or(std::string());
}

}  // namespace Vorn
