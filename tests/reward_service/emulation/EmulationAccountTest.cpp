// The guest account, reported events and privacy values.
#include <set>

#include "EmulationFixture.h"

namespace Vorn::Testing {
namespace {

// Runs the account commands under strategy 1001, so the stored records checked here carry the
// suffix _1001. The helpers paste their arguments into the JSON text as they are, so names, keys
// and values must not contain quotes or backslashes.
class EmulationAccount : public EmulationFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because it creates the settings and the emulator that
    // SelectStrategy needs.
    EmulationFixture::SetUp();
    SelectStrategy(1001);
  }
  void Report(const std::string& name, const std::string& value) {
    // reportAppEvent gets no answer, so an empty list is the expected outcome and the effect has
    // to be read back through Query or the stored record.
    EXPECT_TRUE(
        Send(Command("reportAppEvent", "\"eventName\":\"" + name + "\",\"eventValue\":\"" + value + "\"")).empty());
  }
  OrderedJson Query(const std::string& name) { return Ask("queryEventValue", "\"eventName\":\"" + name + "\""); }
  OrderedJson Save(const std::string& key, const std::string& value) {
    return Ask("savePrivacyData", "\"saveKey\":\"" + key + "\",\"saveValue\":\"" + value + "\"");
  }
};

TEST_F(EmulationAccount, VisitorsAndLinkedAccounts) {
  // Nobody has registered yet, so the query fails with its own code -999 and a null message
  // instead of the -1 and text of other refusals.
  OrderedJson none = Ask("getUserInfo");
  EXPECT_FALSE(none["ret"].get<bool>());
  EXPECT_EQ(none["code"], -999);
  EXPECT_TRUE(none["msg"].is_null());

  OrderedJson first = Ask("registerVisitor");
  OrderedJson second = Ask("registerVisitorNew");
  EXPECT_NE(first["getId"], second["getId"]);
  EXPECT_TRUE(second["ret"].get<bool>());
  EXPECT_EQ(second["callBackName"], "registerVisitorNew_1");
  EXPECT_TRUE(second["getMessenger"].is_null());
  EXPECT_EQ(second["getAvatar"], "");
  EXPECT_EQ(second["getInstallAt"], kWednesdayNoonUtc8);
  EXPECT_EQ(second["getCreateAt"], kWednesdayNoonUtc8);
  EXPECT_EQ(second["getDeviceId"].get<std::string>().size(), 11u);
  // A random code, then the ticks of the UTC+8 date and time.
  const std::string ticks = std::to_string((kWednesdayNoonUtc8 + 8 * kHour) * 10000 + 621355968000000000LL);
  // Skipping the 11 characters of the code leaves the ticks: (1772596800000 + 28800000) * 10000 +
  // 621355968000000000 = 639082224000000000. The comparison is exact because the test clock stands
  // still.
  EXPECT_EQ(second["getId"].get<std::string>().substr(11), ticks);
  const std::string name = second["getName"];
  // The prefix must be there before the digits after its six characters are passed to stoi, which
  // throws when it finds no number.
  ASSERT_EQ(name.rfind("Guest_", 0), 0u);
  EXPECT_LT(std::stoi(name.substr(6)), 100000);
  const std::string country = second["getCountryCode"];
  ASSERT_EQ(country.size(), 2u);
  EXPECT_TRUE(std::isupper(static_cast<unsigned char>(country[0])) &&
              std::isupper(static_cast<unsigned char>(country[1])));
  // The latest registration is the current account; the first visitor's id is no longer reported.
  EXPECT_EQ(Ask("getUserInfo")["getId"], second["getId"]);

  for (const char* command : {"startBindAccount", "registerWithMessengerNew"}) {
    OrderedJson bound = Ask(command);
    const OrderedJson& m = bound["getMessenger"];
    // The members are read through a const reference, which cannot create a missing key, so the
    // test stops here if no object came back.
    ASSERT_TRUE(m.is_object()) << command;
    std::set<std::string> codes;
    for (const char* key : {"getAppId", "getOpenId", "getUnionId", "getNickName"}) {
      EXPECT_EQ(m[key].get<std::string>().size(), 11u);
      codes.insert(m[key].get<std::string>());
    }
    // A set drops duplicates, so a size of 4 proves that the four codes differ from one another.
    EXPECT_EQ(codes.size(), 4u);
    EXPECT_EQ(m["getHeadimgurl"], "");
    EXPECT_EQ(Ask("getUserInfoNew")["getId"], bound["getId"]);
  }
  OrderedJson login = Ask("messengerLogin");
  EXPECT_TRUE(login["ret"].get<bool>());
  EXPECT_EQ(login["msgrCode"].get<std::string>().size(), 11u);
}

TEST_F(EmulationAccount, ReportedEvents) {
  OrderedJson missing = Query("game_play");
  EXPECT_FALSE(missing["ret"].get<bool>());
  EXPECT_EQ(missing["code"], -1);
  EXPECT_EQ(missing["msg"], "未找到对应key");
  // After the failed query the record exists with an empty key list; the unknown event was not
  // added to it.
  EXPECT_EQ(settings->GetString("local_reportAppEvent_1001"), R"({"keys":[]})");

  // The value of game_play is ignored and each report adds one, so a number, a letter and an empty
  // text together give 3.
  for (const char* value : {"9", "x", ""}) Report("game_play", value);
  EXPECT_EQ(Query("game_play")["queryEventValue"], "3");
  // For another event the first report stores 1 whatever its value; from the second report on, the
  // reported value replaces the stored one, so 7 gives 1 and then 4 gives 4.
  Report("level", "7");
  EXPECT_EQ(Query("level")["queryEventValue"], "1");
  Report("level", "4");
  EXPECT_EQ(Query("level")["queryEventValue"], "4");
  // A repeated report that is not a decimal integer keeps the value and says so.
  lines.clear();
  Report("level", "4.5");
  EXPECT_EQ(Query("level")["queryEventValue"], "4");
  EXPECT_EQ(LinesWith("not a decimal integer"), 1);
  // The record keeps the events in the order of their first report and holds the values as
  // numbers, although queries answer them as text.
  EXPECT_EQ(settings->GetString("local_reportAppEvent_1001"),
            R"({"keys":[{"eventName":"game_play","eventValue":3},{"eventName":"level","eventValue":4}]})");
}

TEST_F(EmulationAccount, SavingAKeyTwiceKeepsOneEntryWithTheSecondCallsTimes) {
  EXPECT_TRUE(Save("A", "1")["ret"].get<bool>());
  // Moving the clock makes the two saves distinguishable: if the first creation time were kept,
  // getCreateTime would be an hour too early.
  SetNow(kWednesdayNoonUtc8 + kHour);
  Save("A", "2");
  // A key asked for twice is answered once, and the unknown key B is left out without making an
  // entry.
  OrderedJson answer = Ask("queryPrivacyData", R"("queryKeys":["A","A","B"])");
  ASSERT_EQ(answer["getPrivacyInfos"].size(), 1u);
  // This refers into answer, so it must not be read after answer is assigned again further down.
  const OrderedJson& entry = answer["getPrivacyInfos"][0];
  EXPECT_EQ(entry["getPrivacyValue"], "2");
  EXPECT_EQ(entry["getCreateTime"], kWednesdayNoonUtc8 + kHour);
  EXPECT_EQ(entry["getUpdateTime"], kWednesdayNoonUtc8 + kHour);

  // A record that came to hold the key twice is brought back to one entry.
  settings->SetString("local_PrivacyInfosData_1001",
                      R"({"getPrivacyInfos":[{"getPrivacyKey":"A","getPrivacyValue":"x"},)"
                      R"({"getPrivacyKey":"A","getPrivacyValue":"y"}]})");
  Save("A", "3");
  answer = Ask("queryPrivacyData", R"("queryKeys":["A"])");
  ASSERT_EQ(answer["getPrivacyInfos"].size(), 1u);
  EXPECT_EQ(answer["getPrivacyInfos"][0]["getPrivacyValue"], "3");
}

TEST_F(EmulationAccount, QueryingMovesOnlySettingsThatHoldAPrivacyEntry) {
  Save("A", "a");
  OrderedJson onlyA = Ask("queryPrivacyData", R"("queryKeys":["A","B"])");
  ASSERT_EQ(onlyA["getPrivacyInfos"].size(), 1u);
  EXPECT_EQ(onlyA["getPrivacyInfos"][0]["getPrivacyKey"], "A");

  // A plain setting named like the queried key and shaped like a privacy entry is what the query
  // takes over. The times 5 and 6 are far from the clock's, so a fresh time stamp would be
  // noticed.
  settings->SetString("B", R"({"getPrivacyKey":"B","getPrivacyValue":"b","getCreateTime":5,"getUpdateTime":6})");
  settings->SetBool("isNoAD", true);
  settings->SetString("currency_1", "{\"x\":1}");
  OrderedJson both = Ask("queryPrivacyData", R"("queryKeys":["A","B","isNoAD","currency_1"])");
  ASSERT_EQ(both["getPrivacyInfos"].size(), 2u);
  EXPECT_EQ(both["getPrivacyInfos"][1]["getPrivacyValue"], "b");
  // The moved entry keeps its own creation time, unlike a save, which stamps the current time.
  EXPECT_EQ(both["getPrivacyInfos"][1]["getCreateTime"], 5);
  EXPECT_FALSE(settings->HasSetting("B"));
  // Settings of the same names that hold no privacy entry are neither read out nor removed.
  EXPECT_TRUE(settings->GetBool("isNoAD"));
  EXPECT_EQ(settings->GetString("currency_1"), "{\"x\":1}");
  // The moved entry is kept in the record.
  EXPECT_EQ(Ask("queryPrivacyData", R"("queryKeys":["B"])")["getPrivacyInfos"].size(), 1u);
}

}  // namespace
}  // namespace Vorn::Testing
