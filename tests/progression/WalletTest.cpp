/*
 * Checks gold changes made through the currency component: the balance moves inside the call,
 * while the events about it wait in the queue until Pump. The fixture subscribes to two event
 * kinds, keeping offset and result of one and just a count of the other, so a test makes its
 * changes, pumps, then compares both records with the balance. The later tests cover seeding of
 * the start balance and a CurrencyBar that listens to the same wallet.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/CurrencyBar.h"
#include "progression/CurrencyChangedEventArgs.h"
#include "progression/CurrencyChangedNowEventArgs.h"
#include "tests/progression/ProgressionFixture.h"

namespace Vorn::Main::Testing {
namespace {

struct Seen {
  int offset, result;
};

class WalletTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    AddWallet();
    events->Subscribe(CurrencyChangedEventArgs::EventId(), this, "changed",
                      [this](void*, const engine::GameEventArgs& e) {
                        auto& c = static_cast<const CurrencyChangedEventArgs&>(e);
                        changed.push_back({c.Offset, c.Result});
                      });
    events->Subscribe(CurrencyChangedNowEventArgs::EventId(), this, "now",
                      [this](void*, const engine::GameEventArgs&) { ++nowCount; });
  }
  std::vector<Seen> changed;
  int nowCount = 0;
};

TEST_F(WalletTest, ChangesAreWrittenAtOnceAndAnnouncedAfterThePump) {
  SetGold(100);
  currency->Add(CurrencyType::Gold, 50, true, false, 0);
  EXPECT_EQ(currency->Get(CurrencyType::Gold), 150);
  EXPECT_TRUE(changed.empty()) << "events wait for the queue";
  Pump();
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].offset, 50);
  EXPECT_EQ(changed[0].result, 150);

  // Sub returns false when the balance is too small, here 151 against 150. Taking 0 returns true,
  // yet it queues no event, just like adding 0 or a negative amount.
  EXPECT_FALSE(currency->Sub(CurrencyType::Gold, 151));
  currency->Add(CurrencyType::Gold, 0, true, false, 0);
  currency->Add(CurrencyType::Gold, -5, true, false, 0);
  EXPECT_TRUE(currency->Sub(CurrencyType::Gold, 0));
  Pump();
  EXPECT_EQ(changed.size(), 1u) << "refused and empty changes fire nothing";
  EXPECT_EQ(Gold(), 150);

  EXPECT_TRUE(currency->Sub(CurrencyType::Gold, 30));
  EXPECT_TRUE(currency->Sub(CurrencyType::Gold, 120));
  Pump();
  ASSERT_EQ(changed.size(), 3u);
  // A reduction reports offset 0, so a listener has to read Result. Each event keeps the balance
  // of its own call: 150 - 30 = 120, then 120 - 120 = 0, although one Pump delivers both.
  EXPECT_EQ(changed[1].offset, 0);
  EXPECT_EQ(changed[1].result, 120);
  EXPECT_EQ(changed[2].result, 0);
  EXPECT_EQ(nowCount, 3);
}

TEST_F(WalletTest, UnnoticedAdditionsSkipOnlyTheBarEvent) {
  // The third argument, false here, holds back CurrencyChangedEventArgs alone; the balance and the
  // other event behave as usual.
  currency->Add(CurrencyType::Gold, 7, false, false, 0);
  Pump();
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(nowCount, 1);
  EXPECT_EQ(Gold(), 7);
}

TEST_F(WalletTest, AdditionsStopAtTheLargestBalance) {
  SetGold(2147483600);
  // There is room for 47 more before the int limit, so the remaining 53 of the 100 are dropped
  // instead of overflowing.
  currency->Add(CurrencyType::Gold, 100, true, false, 0);
  EXPECT_EQ(Gold(), 2147483647);
  currency->Add(2147483647);
  EXPECT_EQ(Gold(), 2147483647);
  Pump();
  // The second addition changes nothing at the limit but is still announced. SetGold itself
  // announces nothing, hence two events.
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_EQ(changed[1].result, 2147483647);
}

TEST_F(WalletTest, StartBalanceSeedsOnlyAFreshInstallation) {
  // Must be set before the first Pump, which runs Start and with it the seeding.
  currency->_defaultCurrencyConfig = {{CurrencyType::Gold, 300}};
  Pump();  // Start
  EXPECT_EQ(Gold(), 300);
  SetGold(12);
  currency->_defaultCurrencyConfig = {{CurrencyType::Gold, 999}};
  // Seeding a second time leaves the existing 12 alone, even though the configured default is now
  // 999.
  currency->SeedDefaults();
  EXPECT_EQ(Gold(), 12);
}

TEST_F(WalletTest, ABarRereadsTheWalletOnChangesAndWhenEnabledAgain) {
  SetGold(100);
  auto* rect = engine::RectTransform::CreateObject("Bar");
  auto* text = rect->gameObject()->AddComponent<engine::Text>();
  auto* bar = rect->gameObject()->AddComponent<CurrencyBar>();
  bar->_txtCurrency = text;
  Pump();
  EXPECT_EQ(text->text(), "100");
  currency->Add(5);
  Pump();
  EXPECT_EQ(text->text(), "105");
  rect->gameObject()->SetActive(false);
  // The inactive bar misses this change: the wallet holds 110 while the text stays at 105.
  // Activating it rereads the balance at once, with no Pump in between.
  currency->Add(5);
  Pump();
  EXPECT_EQ(text->text(), "105");
  rect->gameObject()->SetActive(true);
  EXPECT_EQ(text->text(), "110");
}

}  // namespace
}  // namespace Vorn::Main::Testing
