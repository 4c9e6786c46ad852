// Purchases for money: the broker's routing by pay id, the wait form, the store's rechecks of the
// no-ads products and the cells that grant what was bought.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/app/EventComponent.h"
#include "engine/core/GameObject.h"
#include "progression/shop/ShopItemPurchasedEventArgs.h"
#include "tests/progression/shop/ShopFixture.h"

namespace Vorn::Main::Testing {
namespace {

class PurchaseTest : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    events->Subscribe(ShopItemPurchasedEventArgs::EventId(), this, "purchases",
                      [this](void*, const engine::GameEventArgs& e) {
                        purchases.push_back(static_cast<const ShopItemPurchasedEventArgs&>(e).PayId);
                      });
  }
  std::vector<int> purchases;
};

TEST_F(PurchaseTest, AnswersReachTheCallbackWaitingForTheirPayId) {
  std::vector<std::pair<char, bool>> got;
  IAPManager::ToPay(3, Vorn::VornPayType::InApp, [&](bool ok) { got.push_back({'a', ok}); });
  IAPManager::ToPay(4, Vorn::VornPayType::InApp, [&](bool ok) { got.push_back({'b', ok}); });
  // A second purchase of 4 before its answer: only the later callback hears back.
  IAPManager::ToPay(4, Vorn::VornPayType::InApp, [&](bool ok) { got.push_back({'c', ok}); });
  EXPECT_EQ(NativeCalls("toPay"), 3u);
  AnswerPurchase(4, CallBackStatus::CALL_SUCCESS);
  AnswerPurchase(3, CallBackStatus::CALL_CANCEL);
  AnswerPurchase(4, CallBackStatus::CALL_SUCCESS);  // nobody waits any more
  AnswerPurchase(9, CallBackStatus::CALL_SUCCESS);
  Pump();
  EXPECT_EQ(got, (std::vector<std::pair<char, bool>>{{'c', true}, {'a', false}}));
}

TEST_F(PurchaseTest, RechecksOfTheNoAdsProductsSetTheRight) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, CallBackStatus>> rechecks;
    bool noAd;
  };
  const CallBackStatus ok = CallBackStatus::CALL_SUCCESS, no = CallBackStatus::CALL_FALIED;
  const std::vector<Case> cases = {
      {"owned", {{2, ok}}, true},
      {"not owned", {{2, ok}, {2, no}}, false},
      {"another product", {{7, ok}}, false},
      {"another product leaves it", {{2, ok}, {7, no}}, true},
      {"the other no-ads product still gives it", {{1, ok}, {2, no}}, true},
  };
  for (const Case& c : cases) {
    IAPManager::Reset();
    setting->SetBool("isNoAD", false);
    for (auto [payId, status] : c.rechecks)
      platform->RecheckReturnData("{\"mPayId\":" + std::to_string(payId) +
                                  ",\"mStatus\":" + std::to_string(int(status)) + "}");
    EXPECT_EQ(setting->GetBool("isNoAD", false), c.noAd) << c.name;
  }
  // A recheck for another product changes nothing, whatever is stored.
  setting->SetBool("isNoAD", true);
  platform->RecheckReturnData(R"({"mPayId":7,"mStatus":2})");
  EXPECT_TRUE(setting->GetBool("isNoAD", false));

  // No-ads bought in this run is not taken away by a recheck of the other product.
  IAPManager::Reset();
  IAPManager::ToPay(2, Vorn::VornPayType::NotConsumable, nullptr);
  AnswerPurchase(2, ok);
  Pump();
  setting->SetBool("isNoAD", true);
  platform->RecheckReturnData(R"({"mPayId":1,"mStatus":2})");
  EXPECT_TRUE(setting->GetBool("isNoAD", false));
}

TEST_F(PurchaseTest, TheWaitFormClosesAfterFiveSecondsAndALateSuccessStillGrantsOnce) {
  UseShopRows(kGoldRows);
  UiForm* view = OpenShop();
  ASSERT_TRUE(Press(view, "Sections/GoldContainer/Content/Item3/Button"));
  ASSERT_TRUE(IsOpen(UIFormId::IAPLoadingView));
  eng->StepSeconds(4.9f);
  EXPECT_TRUE(IsOpen(UIFormId::IAPLoadingView));
  eng->StepSeconds(0.1f);
  EXPECT_FALSE(IsOpen(UIFormId::IAPLoadingView));
  EXPECT_EQ(Gold(), 0);

  // The answer comes later; the purchase event is delivered at once, before any queued dispatch.
  AnswerPurchase(3, CallBackStatus::CALL_SUCCESS);
  platform->DrainNativeMessages();
  EXPECT_EQ(purchases, std::vector<int>{3});
  EXPECT_EQ(Gold(), 500);
  AnswerPurchase(3, CallBackStatus::CALL_SUCCESS);
  Pump(2);
  EXPECT_EQ(Gold(), 500) << "granted once";
  EXPECT_EQ(purchases, std::vector<int>{3});
}

TEST_F(PurchaseTest, AnsweredPurchasesCloseTheWaitFormAndGrantOnlyOnSuccess) {
  UseShopRows(kGoldRows);
  UiForm* view = OpenShop();
  Press(view, "Sections/GoldContainer/Content/Item4/Button");
  AnswerPurchase(4, CallBackStatus::CALL_CANCEL);
  Pump();
  EXPECT_FALSE(IsOpen(UIFormId::IAPLoadingView));
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(purchases.empty());

  // A second purchase of the same pack replaces the first callback: one grant for one answer,
  // and the first wait form still goes by its time-out.
  Press(view, "Sections/GoldContainer/Content/Item4/Button");
  Press(view, "Sections/GoldContainer/Content/Item4/Button");
  AnswerPurchase(4, CallBackStatus::CALL_SUCCESS);
  Pump();
  EXPECT_EQ(Gold(), 1200);
  EXPECT_EQ(purchases, std::vector<int>{4});
  EXPECT_TRUE(IsOpen(UIFormId::IAPLoadingView));
  eng->StepSeconds(5);
  EXPECT_FALSE(IsOpen(UIFormId::IAPLoadingView));
}

TEST_F(PurchaseTest, APurchaseAnsweredAfterItsCellIsGoneIsStillGrantedOnce) {
  UseShopRows(kGoldRows);
  UiForm* view = OpenShop();
  Press(view, "Sections/GoldContainer/Content/Item5/Button");
  engine::GameObject::Destroy(At(view, "Sections/GoldContainer/Content/Item5")->gameObject());
  Pump();
  AnswerPurchase(5, CallBackStatus::CALL_SUCCESS);
  Pump();
  EXPECT_EQ(Gold(), 3000);
  EXPECT_EQ(purchases, std::vector<int>{5});
  EXPECT_FALSE(IsOpen(UIFormId::IAPLoadingView));
}

TEST_F(PurchaseTest, TheNoAdsCellsShowTheirBoughtStateAfterAPurchaseAndAtTheNextOpen) {
  UseShopRows(std::string(kGoldRows) + kOfferRows);
  UiForm* view = OpenShop();
  ChooseTab(view, "OfferTab");
  Pump(5);
  const std::string noAds = "Sections/OfferContainer/Content/Item1", bundle = "Sections/OfferContainer/Content/Item2";
  EXPECT_EQ(TextAt(view, bundle + "/SourcePrice"), "$9.98");
  EXPECT_TRUE(Shown(view, noAds + "/PriceButton"));
  EXPECT_FALSE(Shown(view, noAds + "/Purchased"));

  // The bundle grants its items and the right; the no-ads cell follows through the event.
  ASSERT_TRUE(Press(view, bundle + "/PriceButton"));
  EXPECT_EQ(native->CallsOf("toPay").back().args.at(1), engine::NativeValue(int32_t{3})) << "a non-consumable";
  AnswerPurchase(2, CallBackStatus::CALL_SUCCESS);
  Pump();
  EXPECT_EQ(Gold(), 1700);
  EXPECT_TRUE(setting->GetBool("isNoAD", false));
  EXPECT_TRUE(Shown(view, bundle + "/Purchased"));
  EXPECT_TRUE(Shown(view, noAds + "/Purchased"));
  EXPECT_FALSE(Shown(view, noAds + "/PriceButton"));

  UIExtension::CloseUIForm(ui, UIFormId::ShopView);
  view = OpenShop();
  EXPECT_TRUE(Shown(view, noAds + "/Purchased"));
}

TEST_F(PurchaseTest, AShopOpenedWithTheRightOwnedShowsTheOffersBought) {
  setting->SetBool("isNoAD", true);
  UseShopRows(kOfferRows);
  UiForm* view = OpenShop();
  ChooseTab(view, "OfferTab");
  Pump(5);
  EXPECT_TRUE(Shown(view, "Sections/OfferContainer/Content/Item1/Purchased"));
  EXPECT_FALSE(Shown(view, "Sections/OfferContainer/Content/Item1/PriceButton"));
}

}  // namespace
}  // namespace Vorn::Main::Testing
