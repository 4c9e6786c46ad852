// Missions (limits per UTC+8 day and calendar week, prizes) and piggy banks (shares, expiry,
// withdrawal).
#include "EmulationFixture.h"
#include "framework/VornTimeUtils.h"

namespace Vorn::Testing {
namespace {

class EmulationMissions : public EmulationFixture {
 protected:
  void SetUp() override {
    EmulationFixture::SetUp();
    SelectStrategy(1001);
  }
  OrderedJson Progress(const std::string& missionId) {
    OrderedJson progress = Ask("queryProgress");
    for (const auto& m : progress["getMissionList"])
      if (m.value("getId", "") == missionId) return m;
    ADD_FAILURE() << "no progress of " << missionId;
    return {};
  }
  OrderedJson Bank(int id) {
    OrderedJson banks = Ask("queryPiggyBankList");
    for (const auto& b : banks["getPiggyBanks"])
      if (b.value("getPiggyBankId", 0) == id) return b;
    ADD_FAILURE() << "no bank " << id;
    return {};
  }
};

TEST_F(EmulationMissions, ADailyMissionOfFrequency2IsRefusedTheThirdTimeOfAUtc8DayAndAcceptedTheNext) {
  // 23:30 in UTC+8 (15:30 UTC): the next day of UTC+8 begins half an hour later.
  SetNow(kWednesdayNoonUtc8 + 11 * kHour + 30 * 60 * 1000);
  EXPECT_TRUE(DoMission("daily_login")["ret"].get<bool>());
  OrderedJson second = DoMission("daily_login");
  EXPECT_TRUE(second["ret"].get<bool>());
  EXPECT_EQ(second["getAssetName"], "gold");
  EXPECT_EQ(second["getDeltaAmount"], 25.0);
  EXPECT_EQ(second["getTotalAmount"], 50.0);
  OrderedJson third = DoMission("daily_login");
  EXPECT_FALSE(third["ret"].get<bool>());
  EXPECT_EQ(third["code"], -1);
  EXPECT_EQ(third["msg"], "任务完成次数大于上限值");
  EXPECT_EQ(Progress("daily_login")["getTimesDone"], 2);

  clock->Advance(31 * 60 * 1000);  // 00:01 the next day in UTC+8, still the same UTC day
  EXPECT_EQ(Progress("daily_login")["getTimesDone"], 0);
  EXPECT_TRUE(DoMission("daily_login")["ret"].get<bool>());
  EXPECT_EQ(Stock("gold"), 75.0);
}

TEST_F(EmulationMissions, AWeekIsACalendarWeekOfUtc8FromMondayToSunday) {
  const int64_t sunday20 = kWednesdayNoonUtc8 + 4 * kDay + 8 * kHour;
  struct Case {
    int64_t from, to;
    bool same;
  };
  const Case cases[] = {
      {sunday20, sunday20 + 12 * kHour, false},                // Sunday 20:00 and Monday 08:00
      {sunday20 - 6 * kDay - 12 * kHour + 1, sunday20, true},  // Monday 08:00 to Sunday 20:00
      {kWednesdayNoonUtc8, kWednesdayNoonUtc8 + 7 * kDay, false},
      {kWednesdayNoonUtc8 + 7 * kDay, kWednesdayNoonUtc8, false},
      {kWednesdayNoonUtc8, kWednesdayNoonUtc8 - 2 * kDay, true},  // Monday of the same week
      {kWednesdayNoonUtc8, kWednesdayNoonUtc8 - 3 * kDay, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LocalSDKManger::IsInSameWeek(VornTimeUtils::GetDateTimeM(c.from), VornTimeUtils::GetDateTimeM(c.to)),
              c.same)
        << c.from << " " << c.to;

  // A weekly mission done on Sunday 20:00 is counted afresh on Monday 08:00.
  SetNow(sunday20);
  EXPECT_TRUE(DoMission("play_game")["ret"].get<bool>());
  EXPECT_EQ(Progress("play_game")["getTimesDone"], 1);
  SetNow(sunday20 + 12 * kHour);
  EXPECT_EQ(Progress("play_game")["getTimesDone"], 0);
  EXPECT_TRUE(DoMission("play_game")["ret"].get<bool>());
  SetNow(sunday20 + 6 * kDay);  // Saturday 20:00 of the new week
  EXPECT_EQ(Progress("play_game")["getTimesDone"], 1);
}

TEST_F(EmulationMissions, PrizesByKindAndTheirCheck) {
  // Fixed, the command's own amount whatever the mission's prize, and a random one scaled by 10.
  EXPECT_EQ(DoMission("daily_login")["getDeltaAmount"], 25.0);
  EXPECT_EQ(DoMission("watch_video", 12.5)["getDeltaAmount"], 12.5);
  for (int i = 0; i < 5; ++i) {
    double diy = DoMission("lucky_spin")["getDeltaAmount"].get<double>();
    EXPECT_GE(diy, 10 * double(0.1f));
    EXPECT_LT(diy, 10 * (1 + double(0.1f)));
  }
  // The entire limit of 5 is used up.
  EXPECT_EQ(DoMission("lucky_spin")["msg"], "任务完成次数大于上限值");

  // An amount that is negative or absurd is refused before anything counts.
  for (double amount : {-1.0, 1e10, 1e300}) {
    OrderedJson a = DoMission("watch_video", amount);
    EXPECT_FALSE(a["ret"].get<bool>()) << amount;
    EXPECT_EQ(a["msg"], "The amount is not a number from 0 to 1e9.");
  }
  EXPECT_EQ(Progress("watch_video")["getTimesDone"], 1);
  EXPECT_EQ(Stock("gold"), 37.5);

  EXPECT_EQ(DoMission("nope")["msg"], "未找到任务id对应的数据");
  EXPECT_EQ(DoMission("ruby_hunt")["msg"], "未找到对应的资产");
}

TEST_F(EmulationMissions, AnUnlimitedMissionNeverCountsAndWithFrequency0IsAlwaysRefused) {
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(DoMission("free_coins")["ret"].get<bool>());
  EXPECT_EQ(Progress("free_coins")["getTimesDone"], 0);
  EXPECT_EQ(Stock("gold"), 10.0);

  Restart();  // a run under strategy 1002, where its frequency is 0
  settings->RemoveAllSettings();
  SelectStrategy(1002);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(DoMission("free_coins")["msg"], "任务完成次数大于上限值");
}

TEST_F(EmulationMissions, PiggyBanksGetATenthOfThePrizeTruncated) {
  OrderedJson start = Ask("queryPiggyBankList");
  ASSERT_EQ(start["getPiggyBanks"].size(), 2u);
  EXPECT_EQ(start["getPiggyBanks"][0]["getPiggyBankName"], "Gold bank");
  EXPECT_EQ(start["getPiggyBanks"][0]["getToAssetName"], "cash");
  EXPECT_EQ(start["getPiggyBanks"][0]["getUpdateTimeMS"], 0);

  DoMission("watch_video", 25);
  EXPECT_EQ(Bank(1)["getPrizeAmount"], 2.0);
  EXPECT_EQ(Bank(1)["getUpdateTimeMS"], kWednesdayNoonUtc8);
  DoMission("watch_video", 9.99);
  EXPECT_EQ(Bank(1)["getPrizeAmount"], 2.0);
  DoMission("daily_login");  // fixed 25 into the other bank
  EXPECT_EQ(Bank(2)["getPrizeAmount"], 2.0);
  EXPECT_EQ(Bank(1)["getPrizeAmount"], 2.0);
}

TEST_F(EmulationMissions, TheExpiryPassEmptiesBanksFilledTheDayBeforeYesterdayAndStopsAtTheFirstEmptyBank) {
  struct Case {
    std::string feeder;  // watch_video feeds bank 1 (listed first), daily_login bank 2
    int64_t later;
    int bank;
    double left;
  };
  const Case cases[] = {
      {"watch_video", 1 * kDay, 1, 2},  // yesterday: kept
      {"watch_video", 2 * kDay, 1, 0},  // the day before yesterday: emptied
      {"watch_video", 3 * kDay, 1, 2},  // three days ago: kept
      {"daily_login", 2 * kDay, 2, 2},  // behind the empty bank 1: not looked at
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feeder + " " + std::to_string(c.later / kDay));
    settings->RemoveAllSettings();
    SetNow(kWednesdayNoonUtc8);
    DoMission(c.feeder, 25);
    SetNow(kWednesdayNoonUtc8 + c.later);
    Ask("queryProgress");
    OrderedJson bank = Bank(c.bank);
    EXPECT_EQ(bank["getPrizeAmount"], c.left);
    EXPECT_EQ(bank["getUpdateTimeMS"] == 0, c.left == 0);
  }
}

TEST_F(EmulationMissions, APiggyBankWithdrawalMovesTheContentOnceAndARefusedOneMovesNothing) {
  DoMission("watch_video", 50);  // 5 into bank 1, paid into cash
  SetNow(kWednesdayNoonUtc8 + kHour);
  OrderedJson done = Ask("piggyBankWithdraw", R"("piggyBankId":1)");
  EXPECT_TRUE(done["ret"].get<bool>());
  EXPECT_EQ(done["code"], 0);
  EXPECT_EQ(done["msg"], "");
  EXPECT_EQ(Stock("cash"), 5.0);
  OrderedJson bank = Bank(1);
  EXPECT_EQ(bank["getPrizeAmount"], 0.0);
  EXPECT_EQ(bank["getUpdateTimeMS"], 0);
  EXPECT_EQ(bank["getLastWithdrawTimeMS"], kWednesdayNoonUtc8 + kHour);
  EXPECT_TRUE(Ask("piggyBankWithdraw", R"("piggyBankId":1)")["ret"].get<bool>());
  EXPECT_EQ(Stock("cash"), 5.0);
  EXPECT_TRUE(Ask("piggyBankWithdraw", R"("piggyBankId":99)")["ret"].get<bool>());

  // Two stored banks of one id, the second paying into an asset that is not configured.
  settings->SetString("local_queryPiggyBankList_1001",
                      R"({"getPiggyBanks":[{"getPiggyBankId":7,"getToAssetName":"cash","getPrizeAmount":4,)"
                      R"("getUpdateTimeMS":1},{"getPiggyBankId":7,"getToAssetName":"ruby","getPrizeAmount":3,)"
                      R"("getUpdateTimeMS":1}]})");
  for (int attempt = 0; attempt < 2; ++attempt) {
    OrderedJson refused = Ask("piggyBankWithdraw", R"("piggyBankId":7)");
    EXPECT_FALSE(refused["ret"].get<bool>());
    EXPECT_EQ(refused["msg"], "未找到资产相关信息");
    EXPECT_EQ(Stock("cash"), 5.0);
  }
  EXPECT_EQ(Bank(7)["getPrizeAmount"], 4.0);
}

}  // namespace
}  // namespace Vorn::Testing
