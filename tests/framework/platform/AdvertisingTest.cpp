#include <gtest/gtest.h>

#include "PlatformTestFixture.h"
#include "framework/platform/AdParam.h"
#include "framework/platform/VornAdData.h"

namespace Vorn::Testing {
namespace {

class Ads : public PlatformFixture {
 protected:
  std::vector<VornAdData> results;
  PlatformComponentBase::ModelCallBack Recorder() {
    return [this](VornModelBase* m) { results.push_back(*static_cast<VornAdData*>(m)); };
  }
  static std::string AdJson(AdsType type, CallBackStatus status, const std::string& placeId) {
    return R"({"mType":)" + std::to_string(int(type)) + R"(,"mStatus":)" + std::to_string(int(status)) +
           R"(,"mPlaceId":")" + placeId + R"(","ecpm":"1.5"})";
  }
};

TEST_F(Ads, FullScreenLockRefusesForThirtySecondsThenIsForcedOpen) {
  DebugOn();
  platform->ShowAd(AdsType::AT_Interstitial, "i1", Recorder());
  ASSERT_EQ(fake->CallsOf("showAd").size(), 1u);
  EXPECT_TRUE(platform->mIsShowingAd);
  int64_t firstLock = platform->mShowAdTime;

  clock->Advance(10'000);
  platform->ShowAd(AdsType::AT_RewardVideo, "r1", Recorder());
  EXPECT_EQ(fake->CallsOf("showAd").size(), 1u);  // nothing sent
  ASSERT_EQ(results.size(), 1u);                  // refused at once
  EXPECT_EQ(results[0].mStatus, CallBackStatus::CALL_FALIED);
  EXPECT_EQ(results[0].mType, AdsType::AT_RewardVideo);
  EXPECT_EQ(results[0].mPlaceId, "r1");
  EXPECT_TRUE(Logged("广告已加锁！已加锁时间:10"));
  EXPECT_EQ(platform->mCallBacks.count("AD_r1"), 0u);

  // Banners and configured banners neither check nor set the lock.
  platform->ShowAd(AdsType::AT_Banner_Bottom, "b", nullptr);
  EXPECT_EQ(fake->CallsOf("showAd").size(), 2u);

  clock->Advance(21'000);  // 31 s after the lock
  AdParamStruct s;
  s.mType = AdsType::AT_Reward_IntVideo;
  s.mCpPlaceId = "ri";
  platform->ShowConfigAd(s, Recorder());
  EXPECT_TRUE(Logged("秒了，强制解锁! 已加锁时间:31"));
  ASSERT_EQ(fake->CallsOf("ShowConfigAd").size(), 1u);
  EXPECT_TRUE(platform->mIsShowingAd);
  EXPECT_EQ(platform->mShowAdTime, firstLock + 31'000);
}

TEST_F(Ads, ResultClearsLockAndRunsCallbackOnceButShowAndClickDoNot) {
  platform->ShowAd(AdsType::AT_RewardVideo, "r", Recorder());
  platform->ShowAd(AdsType::AT_Banner_Bottom, "r", nullptr);  // null callback keeps the earlier one
  platform->OnVideoAdReward(AdJson(AdsType::AT_RewardVideo, CallBackStatus::CALL_AD_SHOW, "r"));
  platform->OnVideoAdReward(AdJson(AdsType::AT_RewardVideo, CallBackStatus::CALL_AD_CLICK, "r"));
  EXPECT_TRUE(platform->mIsShowingAd);
  EXPECT_TRUE(results.empty());
  platform->OnVideoAdReward(AdJson(AdsType::AT_RewardVideo, CallBackStatus::CALL_CLOSE, "r"));
  platform->OnVideoAdReward(AdJson(AdsType::AT_RewardVideo, CallBackStatus::CALL_SUCCESS, "r"));
  EXPECT_FALSE(platform->mIsShowingAd);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].mStatus, CallBackStatus::CALL_CLOSE);
  EXPECT_EQ(results[0].ecpm, "1.5");
}

TEST_F(Ads, ConfiguredAdWireFormsSendExactlyTheirFields) {
  AdParamStruct s{"place", AdsType::AT_Interstitial, 11, 12, 5, 2, 3, 4, 50, 60};
  fake->SetResult("CheckConfigAd", true);
  EXPECT_TRUE(platform->CheckConfigAd(s));
  EXPECT_EQ(S(Last().args[0]),
            R"({"mCpPlaceId":"place","mType":3,"mPosX":0,"mPosY":0,"mValue":5,"mHeight":0,"mWidth":0,)"
            R"("mGameCount":2,"mRoundCount":3,"mStage":4})");
  platform->ShowConfigAd(s, nullptr);
  EXPECT_EQ(S(Last().args[0]),
            R"({"mCpPlaceId":"place","mType":3,"mPosX":11,"mPosY":12,"mValue":5,"mHeight":50,"mWidth":60,)"
            R"("mGameCount":2,"mRoundCount":3,"mStage":4})");
  platform->CloseConfigAd(AdsType::AT_Banner_Bottom, "p");
  EXPECT_EQ(Last().method, "CloseConfigAd");
  EXPECT_EQ(S(Last().args[0]), R"({"mCpPlaceId":"p","mType":2,"mPosX":0,"mPosY":0,"mValue":0,"mHeight":0,"mWidth":0,)"
                               R"("mGameCount":0,"mRoundCount":0,"mStage":0})");
}

TEST_F(Ads, AdBlockingFollowsTheNoAdsSettingAsACustomMethod) {
  for (bool noAd : {true, false}) {
    platform->SetAdBlockingStatus(noAd);
    EXPECT_EQ(Last().method, "customMethod");
    EXPECT_EQ(S(Last().args[0]), "AdBlocking");
    EXPECT_EQ(S(Last().args[1]), noAd ? "true" : "false");
  }
  platform->ShowSplashStatus(true);
  EXPECT_EQ(S(Last().args[0]), "ShowSplashStatus");
  EXPECT_EQ(S(Last().args[1]), "True");
}

// The banner stack, with scripted answers to "can this kind show".
class Banners : public Ads {
 protected:
  void SetUp() override {
    Ads::SetUp();
    platform->SetChangeBannerCpPlaceId("bottomId", "nativeId");
  }
  // Kinds shown and closed since the last call, as "show:2" / "close:8".
  std::vector<std::string> Traffic() {
    std::vector<std::string> out;
    for (size_t i = seen; i < fake->calls().size(); ++i) {
      const auto& c = fake->calls()[i];
      if (c.method != "ShowConfigAd" && c.method != "CloseConfigAd") continue;
      auto j = J(S(c.args[0]));
      out.push_back(std::string(c.method == "ShowConfigAd" ? "show:" : "close:") + std::to_string(int(j["mType"])));
    }
    seen = fake->calls().size();
    return out;
  }
  size_t seen = 0;
};

struct KindAnswer : engine::RecordingNativeBackend {
  bool bottom = true, native = true;
  engine::NativeValue CallStatic(const engine::NativeCall& call) override {
    RecordingNativeBackend::CallStatic(call);
    if (call.method != "CheckConfigAd") return {};
    OrderedJson j;
    VornJson::Parse(engine::NativeBridge::AsString(call.args[0]).value_or(""), j);
    return int(j.value("mType", 0)) == int(AdsType::AT_NativeBanner) ? native : bottom;
  }
};

TEST_F(Banners, StackShowsRestoresAndIgnoresOtherForms) {
  auto answers = std::make_shared<KindAnswer>();
  fake = answers;
  engine::NativeBridge::Get().SetBackend(answers);

  // Empty stack, a bottom banner wanted, only the native one can show: the native one shows.
  answers->bottom = false;
  answers->native = true;
  platform->ShowBottomBanner(100, AdsType::AT_Banner_Bottom, "s", 1, 2, 3);
  EXPECT_EQ(Traffic(), (std::vector<std::string>{"show:8"}));
  ASSERT_EQ(platform->ShowBannerFormList.size(), 1u);
  EXPECT_EQ(platform->ShowBannerFormList.back()->ShowAdsType, AdsType::AT_NativeBanner);
  EXPECT_TRUE(platform->DoShowNativeBanner);
  auto shown = J(S(fake->CallsOf("ShowConfigAd").back().args[0]));
  EXPECT_EQ(shown["mCpPlaceId"], "nativeId");
  EXPECT_EQ(shown["mGameCount"], 1);
  EXPECT_EQ(shown["mStage"], 3);

  // A second form wants a bottom banner and now both can show: the native one closes.
  answers->bottom = true;
  platform->ShowBottomBanner(200, AdsType::AT_Banner_Bottom, "s", 0, 0, 0);
  EXPECT_EQ(Traffic(), (std::vector<std::string>{"close:8", "show:2"}));

  // Closing for a form that is not on top changes nothing.
  platform->CloseBottomBanner(100);
  EXPECT_TRUE(Traffic().empty());
  EXPECT_EQ(platform->ShowBannerFormList.size(), 2u);

  // A form that wants no banner closes what is on screen.
  platform->AdStatusListen(AdJson(AdsType::AT_Banner_Bottom, CallBackStatus::CALL_AD_SHOW, "bottomId"));
  EXPECT_TRUE(platform->BannerIsShowed);
  platform->NotShowBanner(300);
  EXPECT_EQ(Traffic(), (std::vector<std::string>{"close:2", "close:2"}));
  platform->AdStatusListen(AdJson(AdsType::AT_Banner_Bottom, CallBackStatus::CALL_CLOSE, "bottomId"));
  EXPECT_FALSE(platform->BannerIsShowed);
  // A banner that shows up while the top form wants none is closed again.
  platform->AdStatusListen(AdJson(AdsType::AT_NativeBanner, CallBackStatus::CALL_AD_SHOW, "nativeId"));
  EXPECT_EQ(Traffic(), (std::vector<std::string>{"close:8"}));

  // Popping the no-banner form gives the form below its bottom banner back.
  platform->CloseBottomBanner(300);
  EXPECT_EQ(Traffic(), (std::vector<std::string>{"show:2"}));
  EXPECT_EQ(platform->ShowBannerFormList.back()->ShowAdsType, AdsType::AT_Banner_Bottom);

  // Popping form 200: the bottom banner on screen is the kind form 100 asked for, so it stays
  // and becomes form 100's.
  platform->CloseBottomBanner(200);
  EXPECT_EQ(platform->ShowBannerFormList.size(), 1u);
  EXPECT_EQ(platform->ShowBannerFormList.back()->ShowAdsType, AdsType::AT_Banner_Bottom);
  Traffic();

  // The last entry closes its banner.
  platform->CloseBottomBanner(100);
  EXPECT_EQ(Traffic(), (std::vector<std::string>{"close:2"}));
  EXPECT_TRUE(platform->ShowBannerFormList.empty());
  platform->CloseBottomBanner(100);  // empty: logs only
  EXPECT_TRUE(Traffic().empty());
}

}  // namespace
}  // namespace Vorn::Testing
