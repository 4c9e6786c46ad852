#pragma once
// The framework component through which the rest of the system uses the native services:
// advertising, payments, login, leaderboards, cloud saves, remote configuration, analytics,
// sharing and device services. It owns the native call layer, keeps the callbacks of requests
// whose answer comes later, drains the native layer's messages every frame on the main thread
// and offers a custom-method channel for any named native function.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "framework/VornModelBase.h"
#include "framework/net/CallBackStatus.h"
#include "framework/platform/AdParamStruct.h"
#include "framework/platform/AdsType.h"
#include "framework/platform/EnumNetWorkState.h"
#include "framework/platform/FBCData.h"
#include "framework/platform/PlatformInterface.h"
#include "framework/platform/VornPayType.h"
#include "framework/platform/VornShowBannerData.h"

namespace Vorn {

class AdParam;
class VornAdData;

class PlatformComponentBase : public engine::Behaviour {
 public:
  // A text-to-text map that keeps insertion order (parameters are written in that order).
  using ParamMap = nlohmann::ordered_map<std::string, std::string>;
  using ModelCallBack = std::function<void(VornModelBase*)>;
  using TextCallBack = std::function<void(const std::string&)>;

  static constexpr int kParamPoolSize = 20;

  PlatformComponentBase();
  ~PlatformComponentBase() override;

  // ---- virtual operations, in slot order ---------------------------------------------------
  virtual void ChangingClassName() {}
  virtual void InitPlatform();
  virtual void InitSdk(int type);
  virtual void Vibrate(int time);
  virtual void EnterForeground();
  virtual bool CheckAd(AdsType type, const std::string& placeId);
  virtual void ShowAd(AdsType type, const std::string& placeId, ModelCallBack callBack, int px = 0, int py = 0);
  virtual void CloseAd(AdsType type);
  virtual void AdStatusListen(const std::string& dataStr);
  virtual void OnVideoAdReward(const std::string& dataStr);
  virtual bool CheckConfigAd(AdParamStruct adParamStruct);
  virtual void ShowConfigAd(AdParamStruct adParamStruct, ModelCallBack callBack);
  virtual void CloseConfigAd(AdsType type, const std::string& placeId);
  virtual void SubmitScore(int type, int64_t score, const std::string& leaderBoardId);
  virtual void LeaderboardsData(int type);
  virtual void LocalUserAuthenticate(std::function<void()> callback);
  virtual void GetMyScore(const std::string& leaderboardID, std::function<void(int64_t)> callback);
  virtual void LoadTopScores(int type, const std::string& timeSpan, const std::string& collection, int maxResults,
                             bool forceReload, TextCallBack callBack);
  virtual void SubmitScoreByCallBack(int type, int64_t score, TextCallBack callBack);
  virtual void LoadCurrentPlayerScore(int type, const std::string& timeSpan, const std::string& collection,
                                      TextCallBack callBack);
  virtual void LoadPlayerCenteredScores(int type, const std::string& timeSpan, const std::string& collection,
                                        int maxResults, bool forceReload, TextCallBack callBack);
  virtual void GetLeaderboardPlayIcon(const std::string& playerId, TextCallBack callBack);
  virtual void ToPay(int pId, ModelCallBack callBack);
  // The callback waits under its pay id, so an answer reaches the purchase it belongs to.
  virtual void ToPay(int pId, VornPayType payType, ModelCallBack callBack);
  virtual void PaymentDataList(const std::string& dataStr);
  virtual void PaymentReturnData(const std::string& dataStr);
  virtual void RecheckReturnData(const std::string& dataStr);
  virtual void LoginData(const std::string& data);
  virtual void CloudRemoteConfigData(const std::string& dataStr);
  virtual void RecoveryCheckNetWork();
  virtual void ShowSavedGamesUI();
  virtual void OnGetSnapshot(const std::string& json);
  virtual void OnGetMultipleSnapshots(const std::string& json);
  virtual void WriteSnapshot(const std::string& saveData, TextCallBack callBack);
  virtual void ResolvedSnapshot(bool isSaveConflict, TextCallBack callBack);
  virtual void LoadSnapshot(const std::string& saveName);
  virtual void LoadSnapshotByPlayerId();
  virtual void SimulateBackgroundAction(const std::string& dataStr);

  // ---- core -------------------------------------------------------------------------------
  PlatformInterface* Platform();
  ParamMap ParamDic();
  void RecycleDic(ParamMap dic);
  void CustomMethod(const std::string& eventName, ParamMap param);
  void CustomMethod(const std::string& eventName, const std::string& paramJoson);
  void CustomMethodByCallBack(const std::string& eventName, const std::string& paramJoson,
                              const std::string& callBackName, TextCallBack callBack);
  void AddCustomCallBack(const std::string& registerName, TextCallBack callBack);
  std::string CustomMethodByString(const std::string& eventName, const std::string& paramJoson);
  std::string CustomMethodByString(const std::string& eventName, ParamMap param);
  // Answer to a custom method: runs the callback registered under its "callBackName" once.
  void PlatformCallBack(const std::string& param);

  // "{action}_{ticks}", ticks of local time (100 ns since 0001-01-01), strictly increasing within
  // the process so two requests in one tick still get distinct names.
  static std::string MakeCallBackName(const std::string& actionName);
  static std::string ParamJson(const ParamMap& param);

  // Handles one message from the native layer by name; unknown names are logged and dropped.
  void HandleNativeMessage(const std::string& name, const std::string& text);
  // Every queued native message, in order (run each frame).
  void DrainNativeMessages();

  // ---- advertising ------------------------------------------------------------------------
  void AdStatusListen(const VornAdData& adData);
  void SetChangeBannerCpPlaceId(const std::string& bannerId, const std::string& nativeId);
  std::string GetBannerCpPlaceId(AdsType adType) const;
  void ShowBottomBanner(int uiFormId, AdsType adType, const std::string& sceneId, int gameCount, int roundCount,
                        int stage);
  void NotShowBanner(int uiFormId);
  void CloseBottomBanner(int uiFormId);
  void SetAdBlockingStatus(bool isAdBlocking);
  void ShowSplashStatus(bool isShow);

  // ---- login ------------------------------------------------------------------------------
  void Login(ModelCallBack action, int type);
  bool IsVisitor();
  void OnLoginOut();

  // ---- remote configuration (a value that does not parse gives the type's default) --------
  std::string GetConfigStr(const std::string& key);
  std::string GetConfigJson(const std::string& key) { return GetConfigStr(key); }
  int32_t GetConfigInt(const std::string& key);
  int64_t GetConfigLong(const std::string& key);
  double GetConfigDouble(const std::string& key);
  bool GetConfigBool(const std::string& key);
  int64_t GetConfigOldLong(const std::string& key);
  FBCData* GetFBCData(const std::string& key);

  // ---- device, application and network ---------------------------------------------------
  void HideLogo();
  void CheckVersion();
  bool IsIphoneX();
  std::string GetChannel();
  int32_t GetVersionCode();
  std::string GetIDFVAndUA();
  void ToShare(const std::string& title, const std::string& content, const std::string& url);
  void Rate(int star);
  void CopyToClipboard(const std::string& input);
  void DownloadApp(const std::string& url);
  void ExitGame();
  void GotoReview(int star);
  // False for any answer other than "true"/"false" (any letter case).
  bool JoinChatGroup(const std::string& key);
  std::string GetDeviceLevel();
  void PrivacyPolicy();
  std::string GetPrivacyPolicyUrl();
  void OpenSubscribeUrl();
  std::string GetSubscribeUrl();
  void CMPPolicy(const std::string& param);
  void CMPPolicyRequest();
  void CMPPolicyReset();
  std::string CMPPolicyStatus();
  void LocalNotification(const std::string& title, const std::string& content, int64_t time);
  void LogNormal(const std::string& param);
  void LogPerfStart(const std::string& param);
  void LogPerfStop(const std::string& param);
  bool IsIpad();
  void RecordCustomException(const std::string& name, const std::string& reason, const std::string& stackTraceString);
  void IsOpenDebug(const std::string& ret);
  Vorn::EnumNetWorkState GetNetWorkState();
  bool GetNetWorkIsOpen() const;

  // ---- analytics --------------------------------------------------------------------------
  // `param` may be null (nullptr); it stays the caller's.
  void SendEvent(const std::string& eventName, ParamMap* param, bool isInsight);
  void SendEvent(const std::string& eventName, const std::string& Jsonparam);
  void OnUserProperty(const std::string& eventName, const std::string& param);
  void OnEventUserProperty(const std::string& eventName, const std::string& param);

  // ---- fields -----------------------------------------------------------------------------
  std::unique_ptr<PlatformInterface> mPlatform;
  std::map<std::string, ModelCallBack> mCallBacks;
  std::map<std::string, TextCallBack> mCustomCallBacks;
  int64_t mShowAdTime = 0;
  float mUnlockShowTime = 30;
  bool IsDebug = false;
  bool IsGPLogin = false;
  std::vector<VornShowBannerData*> ShowBannerFormList;
  bool DoShowNativeBanner = false;
  bool DoShowBanner = false;
  bool BannerIsShowed = false;
  bool NativeBannerIsShowed = false;
  std::string BannerPlaceId;
  std::string NativeBannerPlaceId;
  Vorn::EnumNetWorkState EnumNetWorkState = Vorn::EnumNetWorkState::No;
  int32_t mAloneNotNetCheckCount = 0;
  std::vector<ParamMap> mParamList;
  bool mIsShowingAd = false;
  static inline bool isInit = false;
  static inline std::string mClassName = "com.vorn.service.JniService";
  std::unique_ptr<std::map<std::string, std::unique_ptr<FBCData>>> mConfigData;
  float _MusicVolume = 0;
  float _SoundVolume = 0;

  static constexpr const char* kDefaultClassName = "com.vorn.service.JniService";
  // Process-wide state back to its start (tests).
  static void ResetStatics();

  void Update() override;

 protected:
  void UpdateNetWork();
  void OnRecheckNet(bool ok);
  // Sends a request whose answer comes back through PlatformCallBack.
  void RequestWithAnswer(const std::string& actionName, ParamMap param, TextCallBack callBack);

 private:
  bool ShowLocked(AdsType type, const std::string& placeId, const ModelCallBack& callBack);
  AdParam* BannerParam(AdsType kind, const VornShowBannerData& entry) const;
  bool CanShowBanner(AdsType kind, const VornShowBannerData& entry);
  void ShowBanner(AdsType kind, const VornShowBannerData& entry);
  void CloseBanner(AdsType kind);

  bool mBackgroundMuted = false;  // a background "1" muted the groups and no resume has come since
};

}  // namespace Vorn
