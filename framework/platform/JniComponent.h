#pragma once
// The native call layer: each platform operation is one static call on the service class (named
// at construction) or on the fixed base class, through the native bridge, with the arguments
// boxed in parameter order and the result unboxed.
#include <string>

#include "engine/native/NativeBridge.h"
#include "framework/platform/PlatformInterface.h"

namespace Vorn {

class JniComponent : public PlatformInterface {
 public:
  static constexpr const char* kBaseClassName = "com.vorn.jni.JniService";

  explicit JniComponent(const std::string& className);

  const std::string& serviceClassName() const { return mAndroidObject; }

  void InitSdk(int type) override;
  void HideLogo() override;
  void Vibrate(int time) override;
  void CheckVersion() override {}
  bool IsIphoneX() override;
  std::optional<std::string> GetChannel() override;
  void Login(int type) override;
  bool IsVisitor() override;
  bool CheckAd(AdsType type, const std::string& placeId) override;
  void ShowAd(AdsType type, const std::string& placeId, int px, int py) override;
  void CloseAd(int type) override;
  bool CheckConfigAd(const std::string& adParamJson) override;
  void ShowConfigAd(const std::string& adParamJson) override;
  void CloseConfigAd(const std::string& adParamJson) override;
  void ToPay(int payId, VornPayType payType) override;
  void ToShare(const std::string& title, const std::string& content, const std::string& url) override;
  void OnEventCount(const std::string& eventName, const std::string& paramJson) override;
  void OnEventUserProperty(const std::string& eventName, const std::string& param) override;
  void OnUserProperty(const std::string& eventName, const std::string& param) override;
  void Rate(int Star) override;
  void CopyToClipboard(const std::string& input) override;
  void DownloadApp(const std::string& url) override;
  int GetVersionCode() override;
  void ExitGame() override;
  void OnLoginOut() override;
  void CustomMethod(const std::string& eventName, const std::optional<std::string>& param) override;
  std::optional<std::string> CustomMethodByString(const std::string& eventName, const std::string& param) override;
  // Hands the native layer an exception "name:reason" with the frames parsed from the trace. A
  // frame whose line is not a decimal integer ends the report: nothing is handed over.
  void RecordCustomException(const std::string& name, const std::string& reason,
                             const std::string& stackTraceString) override;

 private:
  engine::NativeValue Service(const char* method, std::vector<engine::NativeValue> args = {});
  engine::NativeValue Base(const char* method, std::vector<engine::NativeValue> args = {});

  std::string mAndroidObject;      // the service class
  std::string mBaseAndroidObject;  // the base class
};

}  // namespace Vorn
