#pragma once
// Every platform operation as a virtual operation. The default bodies simulate the native layer
// for work without a device: logins answer as a visitor with the device id, purchases are
// granted at once and ads show as placeholder objects that report the status and result
// messages the native layer would send. The simulation's messages go through the native
// bridge's message queue, like real native messages.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/net/CallBackStatus.h"
#include "framework/platform/AdsType.h"
#include "framework/platform/VornPayType.h"

namespace engine {
class GameObject;
}

namespace Vorn {

class PlatformInterface {
 public:
  PlatformInterface() = default;
  virtual ~PlatformInterface() = default;
  PlatformInterface(const PlatformInterface&) = delete;
  PlatformInterface& operator=(const PlatformInterface&) = delete;

  virtual void InitSdk(int type);
  virtual void HideLogo() {}
  virtual void Vibrate(int time) { (void)time; }
  virtual void CheckVersion() {}
  virtual bool IsIphoneX() { return false; }
  virtual std::optional<std::string> GetChannel();
  virtual void Login(int type);
  virtual bool IsVisitor() { return false; }
  virtual bool CheckAd(AdsType type, const std::string& placeId);
  virtual void ShowAd(AdsType type, const std::string& placeId, int px, int py);
  virtual void CloseAd(int type);
  virtual bool CheckConfigAd(const std::string& adParamJson);
  virtual void ShowConfigAd(const std::string& adParamJson);
  virtual void CloseConfigAd(const std::string& adParamJson);
  virtual void ToPay(int payId, VornPayType payType);
  virtual void ToShare(const std::string& title, const std::string& content, const std::string& url) {
    (void)title, (void)content, (void)url;
  }
  virtual void OnEventCount(const std::string& eventName, const std::string& paramJson) {
    (void)eventName, (void)paramJson;
  }
  virtual void OnEventUserProperty(const std::string& eventName, const std::string& param) {
    (void)eventName, (void)param;
  }
  virtual void OnUserProperty(const std::string& eventName, const std::string& param) { (void)eventName, (void)param; }
  virtual void Rate(int Star) { (void)Star; }
  virtual void CopyToClipboard(const std::string& input) { (void)input; }
  virtual void DownloadApp(const std::string& url) { (void)url; }
  virtual int GetVersionCode() { return 0; }
  virtual void ExitGame() {}
  virtual void OnLoginOut() {}
  virtual std::string GetIDFVAndUA() { return ""; }
  // A null parameter text is a null reference on the native side. In the simulation, a custom
  // method whose event name has a desktop answer (SetCustomMethodAnswer) is answered by the
  // message "PlatformCallBack"; others do nothing.
  virtual void CustomMethod(const std::string& eventName, const std::optional<std::string>& param);
  // The simulation returns the desktop answer of the event name, or an empty text.
  virtual std::optional<std::string> CustomMethodByString(const std::string& eventName, const std::string& param);

  // Desktop answers of custom methods by event name, for services of the layers above that the
  // desktop does not have: the answer text for a parameter text, or none for no answer.
  using CustomMethodAnswer = std::function<std::optional<std::string>(const std::string& param)>;
  static void SetCustomMethodAnswer(const std::string& eventName, CustomMethodAnswer answer);
  static bool HasCustomMethodAnswer(const std::string& eventName);
  virtual void RecordCustomException(const std::string& name, const std::string& reason,
                                     const std::string& stackTraceString) {
    (void)name, (void)reason, (void)stackTraceString;
  }

  // Simulation state.
  std::map<std::string, std::function<void(const std::any&, CallBackStatus)>> mCallBacks;
  std::string mChannelName;
  std::string mDeviceId;
  int32_t mVersionCode = 0;
  engine::GameObject* mBottomBannerNode = nullptr;
  engine::GameObject* mTopBannerNode = nullptr;
  engine::GameObject* mVideoNode = nullptr;
  bool mBottomBannerIsReady = false;
  bool mTopBannerIsReady = false;
  bool mBottomNativeBannerIsReady = false;
  std::map<AdsType, std::string> mDoAdShowTimers;  // pending show timers by kind (timer names)
  float mBannerDelay = 0.01f;
  float mBannerDelayInit = 0.01f;
  bool CanShowVideoView = false;
  bool CanShowBannerView = false;

  // Presses the video panel's close button (what a click on it does).
  void PressVideoClose();

 private:
  void DoShow(AdsType type, const std::string& placeId);
  void CloseStep(AdsType type);
  void Present(AdsType type, const std::string& placeId);
  void ReportResult(AdsType type, const std::string& placeId);
  // Runs `fn` after `seconds` of game time on the platform component; returns the timer's name.
  std::string After(float seconds, std::function<void()> fn);
  engine::GameObject* MakePlaceholder(const std::string& adObjectKey, const std::string& templateName, bool withClose,
                                      engine::GameObject* root);

  // The placeholder when it still exists (scene objects may go away before the simulation).
  engine::GameObject* Live(engine::GameObject*& node);

  int mTimerSerial = 0;
  std::map<const engine::GameObject*, std::shared_ptr<const bool>> mAlive;
};

}  // namespace Vorn
