/*
 * Checks what rewards grant, how shop prices are derived, and how rewarded videos are counted per
 * local day. Ads go to a fake platform that holds the callback until the test answers it, so
 * success, failure and a wrong ad type can each be played out. Shop rows are installed before
 * Init, which works out the prices, so changed price data needs another Init. The video count and
 * the time of the last video live in the settings, where tests also plant values of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/net/CallBackStatus.h"
#include "framework/platform/AdParamStruct.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VornAdData.h"
#include "tests/progression/ProgressionFixture.h"

namespace Vorn::Main::Testing {
namespace {

// Records ad requests; the test answers them.
class FakePlatform : public PlatformComponentBase {
 public:
  // Holds one callback at a time: a new request replaces one that was not answered.
  void ShowConfigAd(AdParamStruct param, ModelCallBack callBack) override {
    requests.push_back(param);
    pending = std::move(callBack);
  }
  // The callback is moved out and pending cleared before the call, so a callback that requests
  // another ad does not have its new request wiped. The data lives on the stack and is valid only
  // during the call. With nothing pending, nothing happens.
  void Answer(CallBackStatus status, AdsType type = AdsType::AT_RewardVideo) {
    VornAdData data;
    data.mStatus = status;
    data.mType = type;
    auto cb = std::move(pending);
    pending = nullptr;
    if (cb) cb(&data);
  }
  std::vector<AdParamStruct> requests;
  ModelCallBack pending;
};

// Id, PayId, SKUID, Desc, Repeated, ShopType, Template, Icon, Text, RewardType, RewardNum, LocalPrice, Unit, Micros.
std::string Row(int id, int payId, int type, const std::string& rewardTypes, const std::string& rewardNums,
                const std::string& price, const std::string& micros) {
  // Reward types and numbers are comma-separated lists matched by position: "3,2" with "100,0"
  // means type 3 with 100 and type 2 with 0.
  return "\t" + std::to_string(id) + "\t" + std::to_string(payId) + "\tsku\td\t0\t" + std::to_string(type) +
         "\tCell\tIcon\tText\t" + rewardTypes + "\t" + rewardNums + "\t" + price + "\tUSD\t" + micros + "\n";
}

const std::string kShop = Row(1, 1, 1, "3,2", "100,0", "$2.99", "2990000") +  // gold and no ads
                          Row(2, 2, 1, "1,1", "3,4", "$4.99", "4990000") +    // bundle of 3 and 4
                          Row(3, 3, 2, "3", "500", "$4.99", "4990000") + Row(4, 4, 2, "3", "900", "$4.99", "4990000") +
                          Row(5, 0, 2, "1,3", "1,5", "", "0") +             // nests a shop item
                          Row(6, 6, 1, "1", "9", "4,99 €", "4990000") +     // bundle of a missing row
                          Row(7, 7, 1, "1,1", "3,4", "4,99 €", "4990000");  // price written otherwise

class RewardAndAdTest : public ProgressionFixture {
 protected:
  // AddWallet comes first because it creates both the object that carries the platform and the
  // shop that Init is called on.
  void SetUp() override {
    ProgressionFixture::SetUp();
    AddWallet();
    platform = progression->AddComponent<FakePlatform>();
    GameEntryBase::Platform = platform;
    SetRows<VornShop>(kShop);
    shop->Init();
  }
  FakePlatform* platform = nullptr;
};

TEST_F(RewardAndAdTest, RewardsGrantGoldNoAdsAndShopItemsOneLevelDeep) {
  EXPECT_TRUE(reward->Get(RewardType::Gold, 40));
  EXPECT_EQ(Gold(), 40);
  EXPECT_TRUE(reward->Get(RewardType::ShopItem, 1));
  EXPECT_EQ(Gold(), 140);
  EXPECT_TRUE(setting->GetBool("isNoAD"));
  // Item 5 lists item 1 and 5 gold. The balance stays at 140, so the gold beside the nested item
  // is not granted either, yet Get still returns true, as it does for item 77, which has no row.
  EXPECT_TRUE(reward->Get(RewardType::ShopItem, 5));  // nested: nothing, logged
  EXPECT_TRUE(reward->Get(RewardType::ShopItem, 77));
  EXPECT_EQ(Gold(), 140);
}

TEST_F(RewardAndAdTest, ShopPricesFromTheStoreRecordOrTheRowAndBundlesGetTheirSumPrice) {
  EXPECT_EQ(shop->Get(3)->Price, "$4.99");
  EXPECT_TRUE(shop->Get(3)->SourcePrice.empty());
  // Items 3 and 4 cost 4990000 micros each, 9980000 together. The sum is written into the bundle's
  // own price text, so "$4.99" becomes "$9.98".
  EXPECT_EQ(shop->Get(2)->SourcePrice, "$9.98");
  EXPECT_FLOAT_EQ(shop->Get(2)->SourcePriceAmountMicros, 9980000);
  EXPECT_EQ(shop->Get(6)->SourcePrice, "") << "a bundle of a missing row has no undiscounted price";
  // The amount 4.99 does not occur in "4,99 €", which has a comma, so there is nothing to replace
  // and the text stays unchanged.
  EXPECT_EQ(shop->Get(7)->SourcePrice, "4,99 €") << "the number is not written as the price text writes it";
  ASSERT_NE(shop->GetItemList(ShopItemType::Gold), nullptr);
  // Items 3, 4 and 5 have shop type 2; the other four have type 1.
  EXPECT_EQ(shop->GetItemList(ShopItemType::Gold)->size(), 3u);
  EXPECT_EQ(shop->Get(99), nullptr);

  ShopComponent::GetPayData = [](int payId) -> std::optional<VornPayData> {
    if (payId != 3) return std::nullopt;
    VornPayData pay;
    pay.mPrice = "4,50 €";
    pay.mPriceCurrencyCode = "EUR";
    pay.mPriceAmountMicros = 4500000;
    return pay;
  };
  // Prices are worked out again with the store record for pay id 3. Item 4 has no record and keeps
  // its row price, so bundle 2 sums 4500000 + 4990000 = 9490000, shown as "$9.49".
  shop->Init();
  EXPECT_EQ(shop->Get(3)->Price, "4,50 €");
  EXPECT_EQ(shop->Get(3)->PriceUnit, "EUR");
  EXPECT_EQ(shop->Get(4)->Price, "$4.99");
  EXPECT_EQ(shop->Get(2)->SourcePrice, "$9.49");
}

TEST_F(RewardAndAdTest, FiveRewardedVideosADayAndANewCountTheNextDay) {
  int rewarded = 0;
  for (int i = 0; i < 5; ++i) {
    // Each request is answered before the next, since the count rises only on a successful answer.
    ASSERT_TRUE(ad->ShowRewardVideo(AdVideoScene::ShopFreeGold, "rv_001", [&] { ++rewarded; }));
    platform->Answer(CallBackStatus::CALL_SUCCESS);
  }
  EXPECT_EQ(rewarded, 5);
  EXPECT_EQ(platform->requests.back().mCpPlaceId, "rv_001");
  EXPECT_EQ(platform->requests.back().mType, AdsType::AT_RewardVideo);
  EXPECT_EQ(setting->GetString("ad_video_time_1"), std::to_string(clock->UtcMilliseconds()));
  EXPECT_FALSE(ad->ShowRewardVideo(AdVideoScene::ShopFreeGold, "rv_001", [&] { ++rewarded; }));
  EXPECT_EQ(platform->requests.size(), 5u) << "the sixth never reaches the bridge";

  // 10:00 plus 14 hours is exactly 00:00 on the next local date.
  clock->Advance(14 * 3600000);  // past local midnight
  // The limit check is what resets an outdated count, so it has to run before the count is read.
  EXPECT_FALSE(ad->IsVideoCountOverLimit(AdVideoScene::ShopFreeGold, 5));
  EXPECT_EQ(ad->GetVideoCountDaily(AdVideoScene::ShopFreeGold), 0);
  EXPECT_TRUE(ad->ShowRewardVideo(AdVideoScene::ShopFreeGold, "rv_001", nullptr));
}

TEST_F(RewardAndAdTest, OnlyASuccessfulRewardVideoCounts) {
  int rewarded = 0;
  ad->ShowRewardVideo(AdVideoScene::ShopFreeGold, "rv_001", [&] { ++rewarded; });
  platform->Answer(CallBackStatus::CALL_FALIED);
  ad->ShowRewardVideo(AdVideoScene::ShopFreeGold, "rv_001", [&] { ++rewarded; });
  // Success alone is not enough: the answer must also be for a reward video. Neither attempt
  // stores a count or a time.
  platform->Answer(CallBackStatus::CALL_SUCCESS, AdsType::AT_Interstitial);
  EXPECT_EQ(rewarded, 0);
  EXPECT_EQ(ad->GetVideoCountDaily(AdVideoScene::ShopFreeGold), 0);
  EXPECT_FALSE(setting->HasSetting("ad_video_time_1"));
}

TEST_F(RewardAndAdTest, TheStoredTimeDecidesTheReset) {
  setting->SetInt("ad_video_daily_count_1", 9);
  EXPECT_FALSE(ad->IsVideoCountOverLimit(AdVideoScene::ShopFreeGold, 5)) << "no time stored";
  EXPECT_EQ(ad->GetVideoCountDaily(AdVideoScene::ShopFreeGold), 9) << "and the stale count is kept";
  setting->SetString("ad_video_time_1", std::to_string(clock->UtcMilliseconds()));
  // With today's time stored, the planted 9 is taken as today's count and exceeds 5.
  EXPECT_TRUE(ad->IsVideoCountOverLimit(AdVideoScene::ShopFreeGold, 5));
  setting->SetString("ad_video_time_1", "garbage");  // counts as 1970
  EXPECT_FALSE(ad->IsVideoCountOverLimit(AdVideoScene::ShopFreeGold, 5));
  EXPECT_EQ(ad->GetVideoCountDaily(AdVideoScene::ShopFreeGold), 0);
}

TEST_F(RewardAndAdTest, TheFreeVideoCountLastsOneLocalDateOnly) {
  auto local = [](int year, int month, int day, int hour, int minute = 0) {
    engine::DateTime t;
    t.year = year, t.month = month, t.day = day, t.hour = hour, t.minute = minute;
    return engine::Clock::ToUtcMs(t, kOffsetMinutes);
  };
  // The pairs show that the full local date is compared, not elapsed time or the day number: 00:01
  // and 23:59 of one date match though almost 24 hours apart, while 23:59 and 00:00 do not though
  // a minute apart. The 2028 pairs cover a leap day.
  const struct {
    int64_t watched, checked;
    bool sameDay;
  } cases[] = {
      {local(2026, 3, 3, 0, 1), local(2026, 3, 3, 23, 59), true},
      {local(2026, 3, 3, 10), local(2026, 4, 3, 10), false},  // the same day of the next month
      {local(2026, 3, 3, 10), local(2027, 3, 3, 10), false},  // and of the next year
      {local(2026, 1, 31, 23, 59), local(2026, 2, 1, 0, 0), false},
      {local(2026, 12, 31, 23, 59), local(2027, 1, 1, 0, 0), false},
      {local(2028, 2, 28, 12), local(2028, 2, 29, 12), false},
      {local(2028, 2, 29, 12), local(2028, 3, 1, 12), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.watched) + " " + std::to_string(c.checked));
    // Count and time are written anew for each pair, because a reset in the previous round leaves
    // the count at 0.
    setting->SetInt("ad_video_daily_count_1", 5);
    setting->SetString("ad_video_time_1", std::to_string(c.watched));
    clock->SetUtcMs(c.checked);
    // Runs before the count is read: on another date this call sets it to 0, on the same date it
    // leaves 5.
    EXPECT_EQ(ad->IsVideoCountOverLimit(AdVideoScene::ShopFreeGold, 5), c.sameDay);
    EXPECT_EQ(ad->GetVideoCountDaily(AdVideoScene::ShopFreeGold), c.sameDay ? 5 : 0);
  }
}

}  // namespace
}  // namespace Vorn::Main::Testing
