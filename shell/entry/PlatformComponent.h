#pragma once
// The game's platform component: the framework's platform bridge with the game's commercial
// rules. The no-ads purchase holds back interstitial, full-screen and bottom-banner ads (rewarded
// videos still show), one bottom banner at a time, 60 s between plain interstitials, the store's
// products kept for the shop's prices, restored purchases passed to the purchase manager, and the
// remote configuration's arrival announced.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VornPayData.h"

namespace Vorn::Main {

class PlatformComponent : public Vorn::PlatformComponentBase {
 public:
  static constexpr int64_t kInterstitialIntervalMs = 60000;

  PlatformComponent();

  const std::optional<std::string>& TestPlaceId() const { return testPlaceId_; }
  void SetTestPlaceId(const std::string& id) { testPlaceId_ = id; }
  bool IsCloudRemoteConfigInit() const { return isCloudRemoteConfigInit_; }
  void SetIsCloudRemoteConfigInit(bool on) { isCloudRemoteConfigInit_ = on; }

  void ShowAd(Vorn::AdsType type, const std::string& placeId, ModelCallBack callBack, int px = 0, int py = 0) override;
  void AdStatusListen(const std::string& dataStr) override;
  void OnVideoAdReward(const std::string& dataStr) override;
  void ShowConfigAd(Vorn::AdParamStruct adParamStruct, ModelCallBack callBack) override;
  void CloseConfigAd(Vorn::AdsType type, const std::string& placeId) override;
  void CloseAd(int type);
  using Vorn::PlatformComponentBase::CloseAd;
  void SubmitScore(int type, int64_t score, const std::string& leaderBoardId) override;
  void LeaderboardsData(int type) override;
  void LocalUserAuthenticate(std::function<void()> callback) override;
  void GetMyScore(const std::string& leaderboardID, std::function<void(int64_t)> callback) override;
  void ToPay(int pId, ModelCallBack callBack) override;
  using Vorn::PlatformComponentBase::ToPay;
  void PaymentDataList(const std::string& dataStr) override;
  // The product under the pay id, or nullptr.
  Vorn::VornPayData* GetPayData(int payId);
  void PaymentReturnData(const std::string& dataStr) override;
  // Reads the restored purchase and hands it to the purchase manager (RecheckHook).
  void RecheckReturnData(const std::string& dataStr) override;
  // The purchase manager's recheck (IAPManager.RecheckReturnData); the program wires it.
  static inline std::function<void(const Vorn::VornPayData&)> RecheckHook;
  void CloudRemoteConfigData(const std::string& dataStr) override;

  const std::vector<std::string>& BannerIDList() const { return _bannerIDList; }

 private:
  // Answers a refused request at once.
  static void Refuse(const ModelCallBack& callBack, Vorn::AdsType type, const std::string& placeId);
  static bool NoAd();

  std::map<int, Vorn::VornPayData> _productList;
  std::optional<std::string> testPlaceId_;
  std::vector<std::string> _bannerIDList;
  bool isCloudRemoteConfigInit_ = false;
};

}  // namespace Vorn::Main
