/*
 * Runs the platform component end to end over the simulated native layer: login, purchase, ads and
 * banners. The usual order is to apply the ad flags, install the simulation, initialise the SDK
 * and step past the set-up delay. Requests are then answered during later frame steps, so outcomes
 * are checked after stepping. Installing the simulation replaces the fixture's recording back end,
 * so these tests look at results, scene nodes and component state instead of recorded calls.
 */
#include <gtest/gtest.h>

#include "PlatformTestFixture.h"
#include "engine/ui/Text.h"
#include "framework/platform/AdParam.h"
#include "framework/platform/NetLoginData.h"
#include "framework/platform/SimulatedNativeBackend.h"
#include "framework/platform/VornAdData.h"
#include "framework/platform/VornPayData.h"

namespace Vorn::Testing {
namespace {

// The platform component over the desktop simulation of the native layer.
class Simulation : public PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    // A fixed id makes the login answer predictable, as it comes back as the openid. The source is
    // static, so TearDown has to clear it again.
    VornConfigComponent::SetDeviceIdSource([] { return "device-1"; });
  }
  void TearDown() override {
    VornConfigComponent::SetDeviceIdSource(nullptr);
    PlatformFixture::TearDown();
  }
  // adFlags is a JSON object pasted into the config text: the default gives {"mAdConfigDic":{}}.
  // It is applied before the simulation is installed and initialised.
  void Start(const std::string& adFlags = "{}") {
    ASSERT_TRUE(config->ApplyConfigJson(R"({"mAdConfigDic":)" + adFlags + "}"));
    sim = SimulatedNativeBackend::Install();
    platform->InitSdk(0);
    eng->StepFrames(3);  // the set-up delay passes
  }
  std::shared_ptr<SimulatedNativeBackend> sim;
  std::vector<VornAdData> results;
  // Copies each result, so the test does not depend on how long the model lives after the call.
  // The cast is unchecked, so pass this recorder only to ad requests.
  PlatformComponentBase::ModelCallBack Recorder() {
    return [this](VornModelBase* m) { results.push_back(*static_cast<VornAdData*>(m)); };
  }
};

TEST_F(Simulation, HeadlessStartAnswersLoginPurchaseAndAdsWithoutErrors) {
  int errorsBefore = engine::Log::ErrorCount();
  Start();
  EXPECT_TRUE(sim->simulation().mBottomBannerIsReady);

  std::optional<NetLoginData> login;
  platform->Login([&](VornModelBase* m) { login = *static_cast<NetLoginData*>(m); }, 0);
  std::optional<VornPayData> paid;
  platform->ToPay(3, VornPayType::InApp, [&](VornModelBase* m) { paid = *static_cast<VornPayData*>(m); });
  AdParamStruct ad;
  ad.mType = AdsType::AT_RewardVideo;
  ad.mCpPlaceId = "reward";
  platform->ShowConfigAd(ad, Recorder());
  // The lock is taken as soon as the ad is requested, before any frame has run, and is released
  // once the result has arrived.
  EXPECT_TRUE(platform->mIsShowingAd);
  eng->StepFrames(3);

  ASSERT_TRUE(login);
  EXPECT_EQ(login->openid, "device-1");
  EXPECT_EQ(login->mState, CallBackStatus::CALL_SUCCESS);
  EXPECT_TRUE(platform->IsGPLogin);
  ASSERT_TRUE(paid);
  EXPECT_EQ(paid->mPayId, 3);
  EXPECT_EQ(paid->mStatus, CallBackStatus::CALL_SUCCESS);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].mStatus, CallBackStatus::CALL_SUCCESS);
  EXPECT_EQ(results[0].mPlaceId, "reward");
  EXPECT_FALSE(platform->mIsShowingAd);
  EXPECT_EQ(platform->GetChannel(), "default");
  EXPECT_EQ(ErrorLines(), 0);
  // Compared with the count taken at the start, so errors logged earlier in the process do not
  // matter.
  EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore);
}

TEST_F(Simulation, IsTheDefaultWhenNoNativeLayerIsInstalled) {
  // Removes the fixture's recorder, so InitSdk finds no back end and has to install the simulation
  // itself.
  engine::NativeBridge::Get().SetBackend(nullptr);
  int errorsBefore = engine::Log::ErrorCount();
  platform->InitSdk(0);
  eng->StepSeconds(10);
  EXPECT_NE(dynamic_cast<SimulatedNativeBackend*>(engine::NativeBridge::Get().backend()), nullptr);
  bool granted = false;
  platform->ToPay(
      1, [&](VornModelBase* m) { granted = static_cast<VornPayData*>(m)->mStatus == CallBackStatus::CALL_SUCCESS; });
  eng->Step();
  EXPECT_TRUE(granted);
  EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore);
}

TEST_F(Simulation, VideoPanelWaitsForItsCloseButton) {
  Start(R"({"CanShowVideoView":true,"CanShowBannerView":true})");
  auto& s = sim->simulation();
  ASSERT_NE(s.mVideoNode, nullptr);
  EXPECT_FALSE(s.mVideoNode->activeSelf());
  platform->ShowAd(AdsType::AT_Interstitial, "inter", Recorder());
  eng->StepFrames(3);
  EXPECT_TRUE(s.mVideoNode->activeSelf());
  EXPECT_EQ(s.mVideoNode->FindChild("Node/Text")->GetComponent<engine::Text>()->text(), "AT_Interstitial");
  // Being on screen is not yet a result: the callback stays silent and the lock holds until the
  // close button is pressed.
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(platform->mIsShowingAd);
  s.PressVideoClose();
  s.PressVideoClose();  // the panel is gone: a second press reports nothing
  eng->StepFrames(2);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(s.mVideoNode->activeSelf());
  EXPECT_FALSE(platform->mIsShowingAd);

  // A bottom banner shows its placeholder and reports itself on screen; closing hides it.
  platform->ShowAd(AdsType::AT_Banner_Bottom, "b", nullptr);
  eng->StepFrames(3);
  EXPECT_TRUE(s.mBottomBannerNode->activeSelf());
  EXPECT_TRUE(platform->BannerIsShowed);
  platform->CloseAd(AdsType::AT_Banner_Bottom);
  eng->StepFrames(2);
  EXPECT_FALSE(s.mBottomBannerNode->activeSelf());
  EXPECT_FALSE(platform->BannerIsShowed);

  // With the panel gone from the scene, a video reports its result at once.
  engine::GameObject::Destroy(s.mVideoNode);
  // The step lets the destruction take effect before the next ad looks for the panel.
  eng->Step();
  // Drops the interstitial's result, so the count below covers the reward video alone.
  results.clear();
  platform->ShowAd(AdsType::AT_RewardVideo, "r", Recorder());
  eng->StepFrames(3);
  EXPECT_EQ(results.size(), 1u);
  EXPECT_EQ(s.mVideoNode, nullptr);
}

TEST_F(Simulation, CloseBeforeAPendingBannerShowCancelsItAndFullScreenVideoHasNoResult) {
  // Start is not used here because its three frames would let the set-up delay pass, and the
  // banner request has to arrive before that.
  sim = SimulatedNativeBackend::Install();
  platform->InitSdk(0);
  // Not ready yet: the show waits on a timer, and the close cancels it without a report.
  platform->ShowAd(AdsType::AT_Banner_Bottom, "b", Recorder());
  platform->CloseAd(AdsType::AT_Banner_Bottom);
  eng->StepFrames(5);
  EXPECT_FALSE(platform->BannerIsShowed);
  // The wish to show a banner is cleared as well as the shown state; left set, it could bring the
  // banner up after the close.
  EXPECT_FALSE(platform->DoShowBanner);
  EXPECT_TRUE(results.empty());

  platform->ShowAd(AdsType::AT_FullScreenVideo, "fs", Recorder());
  eng->StepFrames(5);
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(platform->mIsShowingAd);  // the lock holds until a later show finds it old
}

}  // namespace
}  // namespace Vorn::Testing
