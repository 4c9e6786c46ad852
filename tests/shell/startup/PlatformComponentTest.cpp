// The game's platform rules: no-ads, one bottom banner, the interstitial interval, products and
// restored purchases.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/app/EventComponent.h"
#include "engine/app/MemorySettingBackend.h"
#include "engine/app/SettingComponent.h"
#include "framework/VornDictionaryData.h"
#include "framework/VornSetting.h"
#include "framework/platform/AdParamStruct.h"
#include "framework/platform/VornAdData.h"
#include "shell/entry/PlatformComponent.h"
#include "tests/framework/platform/PlatformTestFixture.h"

namespace Vorn::Main {
namespace {

// Puts the game's platform component on one object with an event component and a settings
// component whose values live in memory. `fake`, the recorder of native calls, and `clock` come
// from the base fixture. The tests judge a request by two signs: the status its callback got and
// whether the number of native calls grew.
class GamePlatformTest : public Vorn::Testing::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    engine::GameObject* go = engine::GameObject::Create("Game");
    GameEntryBase::Event = go->AddComponent<engine::EventComponent>();
    settings = go->AddComponent<engine::SettingComponent>();
    settings->SetBackend(std::make_unique<engine::MemorySettingBackend>());
    GameEntryBase::Setting = settings;
    // `VornSetting` works on the same back end as the component, so a flag set through `settings`,
    // such as `isNoAD`, is also seen by code that reads through `VornSetting`.
    Vorn::VornSetting::SetStore(&settings->backend());
    Vorn::VornDictionaryData::Reload();
    game = go->AddComponent<PlatformComponent>();
  }
  void TearDown() override {
    // The store pointer refers to a back end that the settings component owns, so it is cleared
    // before the base fixture tears down.
    Vorn::VornSetting::SetStore(nullptr);
    PlatformFixture::TearDown();
  }
  // Shows a configured ad and returns the status its callback got (0: no answer).
  int ShowConfig(Vorn::AdsType type, const std::string& placeId) {
    Vorn::AdParamStruct s;
    s.mType = type;
    s.mCpPlaceId = placeId;
    // Just an answer given before `ShowConfigAd` returns is counted: a request handed on to the
    // native layer leaves 0 here.
    int status = 0;
    game->ShowConfigAd(
        s, [&](Vorn::VornModelBase* m) { status = static_cast<int>(static_cast<Vorn::VornAdData*>(m)->mStatus); });
    return status;
  }
  size_t NativeCalls() const { return fake->calls().size(); }

  engine::SettingComponent* settings = nullptr;
  PlatformComponent* game = nullptr;
};

TEST_F(GamePlatformTest, NoAdsRefusesInterstitialsAndBannersButNotRewardedVideos) {
  settings->SetBool("isNoAD", true);
  const size_t before = NativeCalls();
  EXPECT_EQ(ShowConfig(Vorn::AdsType::AT_Interstitial, "cp_001"), int(Vorn::CallBackStatus::CALL_FALIED));
  EXPECT_EQ(ShowConfig(Vorn::AdsType::AT_Banner_Bottom, "ba_003"), int(Vorn::CallBackStatus::CALL_FALIED));
  EXPECT_TRUE(game->BannerIDList().empty());
  // The count has not moved since before the two requests, so both refusals were decided without
  // calling the native layer.
  EXPECT_EQ(NativeCalls(), before);
  // Here 0 does not mean dropped: the native count grows, so the request was passed on and its
  // answer is still open.
  EXPECT_EQ(ShowConfig(Vorn::AdsType::AT_RewardVideo, "rv_001"), 0);
  EXPECT_GT(NativeCalls(), before);
}

TEST_F(GamePlatformTest, OneBottomBannerAtATime) {
  ShowConfig(Vorn::AdsType::AT_Banner_Bottom, "ba_003");
  const size_t shown = NativeCalls();
  EXPECT_EQ(ShowConfig(Vorn::AdsType::AT_Banner_Bottom, "ba_004"), 0);  // dropped, no answer
  EXPECT_EQ(NativeCalls(), shown);
  game->CloseConfigAd(Vorn::AdsType::AT_Banner_Bottom, "ba_004");  // never shown: nothing
  EXPECT_EQ(NativeCalls(), shown);
  // Closing the banner that is shown frees the place, which is why the same `ba_004` that was
  // dropped above is accepted next.
  game->CloseConfigAd(Vorn::AdsType::AT_Banner_Bottom, "ba_003");
  EXPECT_GT(NativeCalls(), shown);
  EXPECT_TRUE(game->BannerIDList().empty());
  ShowConfig(Vorn::AdsType::AT_Banner_Bottom, "ba_004");
  EXPECT_EQ(game->BannerIDList(), std::vector<std::string>{"ba_004"});
}

TEST_F(GamePlatformTest, PlainInterstitialsKeepSixtySecondsApart) {
  int status = 0;
  auto cb = [&](Vorn::VornModelBase* m) { status = int(static_cast<Vorn::VornAdData*>(m)->mStatus); };
  clock->SetUtcMs(1'000'000'000);
  game->ShowAd(Vorn::AdsType::AT_Interstitial, "cp_001", cb);
  // A result ends the ad in progress; the next request is then judged by the interval alone.
  game->OnVideoAdReward(R"({"mType":3,"mStatus":1,"mPlaceId":"cp_001"})");
  // The result above may have run `cb`, so the status is cleared to let the next check see the new
  // request's answer alone.
  status = 0;
  clock->Advance(59'000);
  game->ShowAd(Vorn::AdsType::AT_Interstitial, "cp_001", cb);
  EXPECT_EQ(status, int(Vorn::CallBackStatus::CALL_FALIED));
  status = 0;
  // This makes 61 s since the first ad. The request refused at 59 s must not have restarted the
  // interval, or just 2 s would have passed and this one would be refused too.
  clock->Advance(2'000);
  game->ShowAd(Vorn::AdsType::AT_Interstitial, "cp_001", cb);
  EXPECT_EQ(status, 0);  // shown; the answer comes from the native layer
}

TEST_F(GamePlatformTest, AProductListedAgainIsReplacedAndLaterProductsStillArrive) {
  game->PaymentDataList(R"({"mValue":[{"mPayId":1,"mPrice":"$1"}],"mType":0})");
  // The repeated product 1 comes before the new product 3 in the same message, so a loop that
  // stopped at a duplicate would lose product 3.
  game->PaymentDataList(R"({"mValue":[{"mPayId":1,"mPrice":"$2"},{"mPayId":3,"mPrice":"$3"}],"mType":0})");
  ASSERT_NE(game->GetPayData(1), nullptr);
  EXPECT_EQ(game->GetPayData(1)->mPrice, "$2");
  ASSERT_NE(game->GetPayData(3), nullptr);
  EXPECT_EQ(game->GetPayData(3)->mPrice, "$3");
  // An id that was in neither list gives null, so callers have to check the result.
  EXPECT_EQ(game->GetPayData(2), nullptr);
}

TEST_F(GamePlatformTest, RestoredPurchasesGoToThePurchaseManager) {
  std::vector<std::pair<int, int>> rechecks;
  PlatformComponent::RecheckHook = [&](const Vorn::VornPayData& data) {
    rechecks.emplace_back(data.mPayId, static_cast<int>(data.mStatus));
  };
  game->RecheckReturnData(R"({"mPayId":2,"mStatus":1})");
  // Text that cannot be read does not reach the hook, and it does not stop the record after it:
  // `{2, 1}` and `{7, 2}` both arrive, in order.
  game->RecheckReturnData("not a record");
  game->RecheckReturnData(R"({"mPayId":7,"mStatus":2})");
  // The hook is static and its lambda refers to the local `rechecks`, so it is removed before the
  // test ends.
  PlatformComponent::RecheckHook = nullptr;
  EXPECT_EQ(rechecks, (std::vector<std::pair<int, int>>{{2, 1}, {7, 2}}));
  // The component itself never decides the no-ads right.
  EXPECT_FALSE(settings->GetBool("isNoAD"));
}

}  // namespace
}  // namespace Vorn::Main
