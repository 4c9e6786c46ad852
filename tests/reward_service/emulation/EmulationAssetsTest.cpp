// Assets, exchanges and the simulated withdrawals.
#include "EmulationFixture.h"

namespace Vorn::Testing {
namespace {

// Works under strategy 1001, whose asset list has gold at index 0 and cash at index 1; the tests
// rely on that order when they read getAssetList.
class EmulationAssets : public EmulationFixture {
 protected:
  void SetUp() override {
    EmulationFixture::SetUp();
    SelectStrategy(1001);
  }
  // Gold paid by the mission that pays the command's amount.
  void EarnGold(double amount) { ASSERT_TRUE(DoMission("watch_video", amount)["ret"].get<bool>()); }
  // Dump writes the double as a JSON number, so values such as 70.5, -30 and 1e300 reach the
  // emulator unchanged and its own range check has to deal with them.
  OrderedJson Transform(const std::string& id, double amount) {
    return Ask("transform", "\"missionId\":\"" + id + "\",\"amount\":" + VornJson::Dump(OrderedJson(amount)));
  }
};

TEST_F(EmulationAssets, TheFirstQueryStoresEveryConfiguredAssetAtZero) {
  // Selecting a strategy does not create the asset record; the query below does.
  EXPECT_FALSE(settings->HasSetting("local_queryAssetInfo_1001"));
  OrderedJson info = Ask("queryAssetInfo");
  EXPECT_TRUE(info["ret"].get<bool>());
  ASSERT_EQ(info["getAssetStockList"].size(), 3u);
  EXPECT_EQ(info["getAssetStockList"][1]["getAssetName"], "cash");
  EXPECT_EQ(info["getAssetStockList"][1]["getAssetAmount"], 0.0);
  EXPECT_TRUE(info["getWithdrawRecords"].empty());
  EXPECT_TRUE(info["getUid"].is_null());
  EXPECT_TRUE(settings->HasSetting("local_queryAssetInfo_1001"));
}

TEST_F(EmulationAssets, FixedAndFreeExchanges) {
  EarnGold(1000);
  // Exactly the task's 1000 gold: succeeds and leaves 0.
  OrderedJson fixed = Transform("gold_to_cash", 0);
  // An amount of 0 chooses the fixed exchange with the task's own amounts, here 1000 gold for 1
  // cash.
  EXPECT_TRUE(fixed["ret"].get<bool>());
  EXPECT_EQ(fixed["getAssetList"][0]["getAssetAmount"], 0.0);
  EXPECT_EQ(fixed["getAssetList"][1]["getAssetAmount"], 1.0);
  EXPECT_TRUE(fixed["getOriginAsset"].is_null());
  // The gold is now 0, so the same exchange is refused for lack of stock.
  EXPECT_EQ(Transform("gold_to_cash", 0)["msg"], "兑换的资源不足够");

  // A free exchange of 30 from 100 is one to one, whatever the task's amounts.
  EarnGold(100);
  OrderedJson free = Transform("gold_to_cash", 30);
  EXPECT_TRUE(free["ret"].get<bool>());
  // The gold falls from 100 to 70, and the cash rises from the 1 of the fixed exchange to 31.
  EXPECT_EQ(Stock("gold"), 70.0);
  EXPECT_EQ(Stock("cash"), 31.0);
  // Half a unit more than the 70 in stock is enough for a refusal; amounts are not rounded down to
  // fit.
  EXPECT_EQ(Transform("gold_to_cash", 70.5)["msg"], "兑换的资源不足够");
}

TEST_F(EmulationAssets, RefusedExchangesChangeNothing) {
  // With 100 gold in stock, the refusals below cannot be put down to a lack of gold.
  EarnGold(100);
  struct Case {
    std::string id;
    double amount;
    std::string msg;
  };
  const Case cases[] = {
      {"no_such_task", 1, "未找到对应的兑换任务"},
      {"ruby_to_gold", 1, "未找到当前兑换资产"},
      {"cash_to_ticket", 1, "未找到当前被兑换资产"},  // the origin is there, the received asset not
      {"gold_to_cash", -30, "The amount is not a number from 0 to 1e9."},
      {"gold_to_cash", 1e300, "The amount is not a number from 0 to 1e9."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id + " " + std::to_string(c.amount));
    OrderedJson a = Transform(c.id, c.amount);
    EXPECT_FALSE(a["ret"].get<bool>());
    EXPECT_EQ(a["code"], -1);
    EXPECT_EQ(a["msg"], c.msg);
    EXPECT_EQ(a["callBackName"], "transform_1");
  }
  // Checked after all the cases, so a partial booking by any of them, such as gold taken before
  // the target asset was looked up, would show here.
  EXPECT_EQ(Stock("gold"), 100.0);
  EXPECT_EQ(Stock("cash"), 0.0);
}

TEST_F(EmulationAssets, TheFourWithdrawalsGiveIdenticalResults) {
  // Four runs of 5 make 20 cash, just enough for the four withdrawals of 5 each.
  ASSERT_TRUE(DoMission("play_game")["ret"].get<bool>());  // 5 cash
  ASSERT_TRUE(DoMission("play_game")["ret"].get<bool>());
  ASSERT_TRUE(DoMission("play_game")["ret"].get<bool>());
  ASSERT_TRUE(DoMission("play_game")["ret"].get<bool>());
  std::vector<OrderedJson> results;
  for (const char* name : {"globalWithdraw", "globalVirtualWithdraw", "withdrawNew", "extremeWithdrawNew"}) {
    OrderedJson a = Ask(name, R"("missionId":"withdraw_small")");
    // The callback name contains the command's name and would make otherwise equal answers differ.
    a.erase("callBackName");
    results.push_back(a);
  }
  // Each took 5 of the 20 cash; the last one left exactly 0.
  for (size_t i = 0; i < results.size(); ++i) {
    EXPECT_TRUE(results[i]["ret"].get<bool>());
    // The stock after each withdrawal is 15, 10, 5 and 0.
    EXPECT_EQ(results[i]["getAssetList"][1]["getAssetAmount"], 15.0 - 5.0 * double(i));
    OrderedJson same = results[i];
    // The asset lists differ by design, so the first one is put in before the remaining members
    // are compared as a whole.
    same["getAssetList"] = results[0]["getAssetList"];
    EXPECT_EQ(same, results[0]);
  }
  OrderedJson info = Ask("queryAssetInfo");
  ASSERT_EQ(info["getWithdrawRecords"].size(), 4u);
  const OrderedJson& record = info["getWithdrawRecords"][0];
  EXPECT_EQ(record["getWithdrawTaskId"], "withdraw_small");
  EXPECT_EQ(record["getPayRemark"], "测试钱包提现");
  EXPECT_EQ(record["getWithdrawChannel"], "测试");
  EXPECT_EQ(record["getStatus"], 100);
  // The recorded cash amount is the task's payout, which is separate from the 5 cash taken from
  // the stock.
  EXPECT_EQ(record["getCashAmount"], 0.3);
  EXPECT_EQ(record["getUserId"].get<std::string>().size(), 11u);
  EXPECT_EQ(record["getRequestDay"].get<std::string>().size(), 19u);
  // The clock has not moved since the withdrawals, so the ticks read now equal those at the time
  // of the request.
  EXPECT_EQ(record["getId"], std::to_string(engine::Clock::UtcTicks()));  // the clock's local offset is 0

  struct Case {
    std::string id, msg;
  };
  // The first case is the task that succeeded four times above; it fails now because the cash is
  // used up.
  for (const Case& c : {Case{"withdraw_small", "资产不足"}, Case{"nope", "未找到对应的提现id"},
                        Case{"withdraw_ruby", "未找到资产相关信息"}}) {
    OrderedJson a = Ask("withdrawNew", "\"missionId\":\"" + c.id + "\"");
    EXPECT_FALSE(a["ret"].get<bool>());
    EXPECT_EQ(a["code"], -1);
    EXPECT_EQ(a["msg"], c.msg);
  }
  // A refused withdrawal leaves no record behind.
  EXPECT_EQ(Ask("queryAssetInfo")["getWithdrawRecords"].size(), 4u);
}

TEST_F(EmulationAssets, AWithdrawalTaskWithABadCostIsRefused) {
  emu.withdrawalInfo[0].CostAssets = -5;  // before the configuration is built
  OrderedJson a = Ask("globalWithdraw", R"("missionId":"withdraw_small")");
  EXPECT_FALSE(a["ret"].get<bool>());
  // Taking a cost of -5 from a stock of 0 would have created 5 cash, so a stock of 0 shows that
  // nothing was booked.
  EXPECT_EQ(Stock("cash"), 0.0);
}

}  // namespace
}  // namespace Vorn::Testing
