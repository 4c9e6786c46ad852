// Dispatch, answer delivery, the default and failure answers, the synchronous queries, the
// simulated ad, strategy selection with its edit settings, and the strategy configuration.
#include "EmulationFixture.h"
#include "framework/VornConfigComponent.h"

namespace Vorn::Testing {
namespace {

using EmulationDispatch = EmulationFixture;

// Each command gets its own callback name, so the count in mCallBacks speaks for that command
// alone. An answered command loses its entry, even when the answer is a failure, while a command
// without an answer keeps it.
TEST_F(EmulationDispatch, EveryWaitingCommandIsAnsweredOnceAndOnlyTheNoAnswerCommandsStaySilent) {
  struct Case {
    std::string executeName;
    // The number of answers expected, 0 or 1; ret is compared only when there is one.
    int answers;
    bool ret;
  };
  const Case cases[] = {
      {"startQueryWithdraw", 1, true},  // a default answer
      {"getSectInfo", 1, true},        {"noSuchCommand", 1, false}, {"", 1, false},
      {"GetUserInfo", 1, false},  // names match exactly, letter case included
      {"SDKInit", 0, false},           {"briselInit", 0, false},    {"reportAppEvent", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.executeName);
    std::vector<std::string> answers = Send(Command(c.executeName, "", "cb_" + c.executeName));
    // This must hold before answers[0] is read below.
    ASSERT_EQ(int(answers.size()), c.answers);
    if (c.answers == 0) {
      EXPECT_EQ(emu.mCallBacks.count("cb_" + c.executeName), 1u);  // the entry stays for the run
      continue;
    }
    OrderedJson a;
    ASSERT_TRUE(VornJson::Parse(answers[0], a));
    EXPECT_EQ(a["callBackName"], "cb_" + c.executeName);
    EXPECT_EQ(a["ret"], c.ret);
    if (c.executeName == "startQueryWithdraw") {
      // The whole text is compared here because it also fixes the order of the members and the
      // nulls that are written out.
      EXPECT_EQ(answers[0], R"({"callBackName":"cb_startQueryWithdraw","ret":true,"code":0,"msg":null,)"
                            R"("originalData":null})");
    }
    EXPECT_EQ(emu.mCallBacks.count("cb_" + c.executeName), 0u);
  }
}

TEST_F(EmulationDispatch, ASecondCommandOfTheSameCallBackNameReplacesTheFirstCallback) {
  std::vector<std::string> first, second;
  // "SDKInit" leaves its callback waiting; a later command of the same name takes its place.
  emu.CustomMethod(Command("SDKInit", "", "same"), [&](const std::string& t) { first.push_back(t); });
  // The answer to logout goes to the callback registered last under the name, so first stays
  // empty.
  emu.CustomMethod(Command("logout", "", "same"), [&](const std::string& t) { second.push_back(t); });
  EXPECT_TRUE(first.empty());
  ASSERT_EQ(second.size(), 1u);
  // A command without a callback is carried out and its answer reaches whoever waits.
  emu.CustomMethod(Command("SDKInit", "", "other"), [&](const std::string& t) { first.push_back(t); });
  // A null callback does not overwrite the entry left by SDKInit, so the answer to logout is
  // delivered to that earlier callback.
  emu.CustomMethod(Command("logout", "", "other"), nullptr);
  EXPECT_EQ(first.size(), 1u);
}

TEST_F(EmulationDispatch, ACommandTextThatIsNotAnObjectIsDroppedWithAnError) {
  // The first four texts are either broken JSON or valid JSON of another type. The last one is an
  // object and is therefore handled, although its member has the wrong type.
  for (const char* text : {"", "[]", "{", "\"x\"", "{\"callBackName\":5}"}) {
    SCOPED_TRACE(text);
    // Clearing the log for each text makes the count of 1 below belong to that text alone.
    lines.clear();
    std::vector<std::string> answers = Send(text);
    if (std::string(text) == "{\"callBackName\":5}") {
      // A member of the wrong type stays at its default: no name, no handling.
      ASSERT_EQ(answers.size(), 1u);
      // With no executeName the command is treated like an unknown one and gets a failure answer.
      EXPECT_NE(answers[0].find("\"ret\":false"), std::string::npos);
    } else {
      EXPECT_TRUE(answers.empty());
      EXPECT_EQ(LinesWith("not a JSON object"), 1);
    }
  }
}

// CustomMethodByString returns its answer directly instead of through a callback. An ad type of 5
// is reported as not ready, while type 3 and a missing type are ready. Unknown commands succeed
// with valueBool false.
TEST_F(EmulationDispatch, TheSynchronousQueries) {
  struct Case {
    std::string command;
    bool ret, valueBool;
  };
  const Case cases[] = {
      {Command("isReady", "\"adType\":5"), false, false},
      {Command("isReady", "\"adType\":3"), true, true},
      {Command("isReadyByAD", "\"adType\":5"), false, false},
      {Command("isReadyByAD"), true, true},
      {Command("getEmoTestAB"), true, false},
      {Command("somethingElse"), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    OrderedJson a;
    ASSERT_TRUE(VornJson::Parse(emu.CustomMethodByString(c.command), a));
    EXPECT_EQ(a["ret"], c.ret);
    EXPECT_EQ(a["valueBool"], c.valueBool);
    EXPECT_EQ(a["callBackName"], OrderedJson::parse(c.command)["callBackName"]);
  }
  // Synchronous queries leave no waiting entries behind.
  EXPECT_TRUE(emu.mCallBacks.empty());

  // No configuration component was registered for the cases above, which is why getEmoTestAB
  // answered false there. Once one is in place, the answer follows its IsEmoTestA value. TearDown
  // clears the registry entry.
  auto* config = engine::GameObject::Create("Config")->AddComponent<VornConfigComponent>();
  GameEntryBase::VornConfig = config;
  config->SetCustomBool("IsEmoTestA", true);
  EXPECT_NE(emu.CustomMethodByString(Command("getEmoTestAB")).find("\"valueBool\":true"), std::string::npos);
}

TEST_F(EmulationDispatch, TheSimulatedAdAnswersAnEcpmBetween25And275AndARandomShowId) {
  // The values are random, so the bounds are checked over 50 ads and not on one draw.
  for (int i = 0; i < 50; ++i) {
    OrderedJson a = Ask("showAd");
    EXPECT_TRUE(a["ret"].get<bool>());
    EXPECT_EQ(a["adStatus"], 1);
    EXPECT_FALSE(a["clickAd"].get<bool>());
    EXPECT_GE(a["ecpm"].get<double>(), 25.0);
    // The small margin lets 275 itself pass.
    EXPECT_LT(a["ecpm"].get<double>(), 275.0000001);
    EXPECT_EQ(a["tid"].get<std::string>().size(), 11u);
  }
  std::string code = LocalSDKManger::GetRandomCode();
  EXPECT_EQ(code.size(), 11u);
  // The cast matters because isalnum is undefined for negative char values.
  for (char c : code) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << code;
}

TEST_F(EmulationDispatch, ChangingTheStrategyAnswersFirstThenMovesTheEditSettings) {
  settings->SetString("edit_userData", R"({"getId":"u-1","getName":"Edit"})");
  settings->SetString("edit_queryAssetInfo", "");
  settings->SetString("edit_reportAppEvent", R"({"keys":[{"eventName":"e","eventValue":4}]})");
  // Starts as true so that the test also fails if the callback is never called.
  bool movedBeforeAnswer = true;
  emu.CustomMethod(Command("changerStrategyId", "\"strategyId\":\"1002\""), [&](const std::string& text) {
    // This runs while the answer is being delivered, so it sees the settings as they are at that
    // moment; the move must come afterwards.
    movedBeforeAnswer = settings->HasSetting("local_userData_1002");
    EXPECT_NE(text.find("\"ret\":true"), std::string::npos);
  });
  EXPECT_FALSE(movedBeforeAnswer);
  EXPECT_EQ(emu.StrategyId, 1002);
  EXPECT_FALSE(settings->HasSetting("edit_userData"));
  EXPECT_FALSE(settings->HasSetting("edit_reportAppEvent"));
  // The empty edit setting is neither moved nor removed.
  EXPECT_TRUE(settings->HasSetting("edit_queryAssetInfo"));
  EXPECT_FALSE(settings->HasSetting("local_queryAssetInfo_1002"));

  // The moved settings now serve as the ordinary records of strategy 1002: the user is found
  // without registering, and the event keeps its value 4.
  OrderedJson user = Ask("getUserInfo");
  EXPECT_TRUE(user["ret"].get<bool>());
  EXPECT_EQ(user["getId"], "u-1");
  EXPECT_EQ(Ask("queryEventValue", R"("eventName":"e")")["queryEventValue"], "4");

  // A strategy id that is not a decimal integer is refused and changes nothing.
  EXPECT_FALSE(Ask("changerStrategyId", R"("strategyId":"12a")")["ret"].get<bool>());
  EXPECT_FALSE(Ask("changerStrategyId", R"("strategyId":null)")["ret"].get<bool>());
  // Both refusals leave the earlier selection in force; neither falls back to 0.
  EXPECT_EQ(emu.StrategyId, 1002);
}

// No strategy is selected here. Event reports still work and are stored under id 0, whereas
// commands that need the strategy configuration are refused with one common message.
TEST_F(EmulationDispatch, WithoutAStrategyRecordsUseId0AndTheConfigurationIsAFailureAnswer) {
  EXPECT_TRUE(Send(Command("reportAppEvent", R"("eventName":"x","eventValue":"1")")).empty());
  EXPECT_TRUE(settings->HasSetting("local_reportAppEvent_0"));
  for (const char* name :
       {"getStrategyConfig", "queryAssetInfo", "transform", "doMission", "queryProgress", "globalWithdraw"}) {
    SCOPED_TRACE(name);
    OrderedJson a = Ask(name, R"("missionId":"gold_to_cash")");
    EXPECT_FALSE(a["ret"].get<bool>());
    EXPECT_EQ(a["code"], -1);
    EXPECT_EQ(a["msg"], "请调用 changerStrategyId 接口 赋值 策略id");
    // A failure answer also uses up the waiting callback.
    EXPECT_EQ(emu.mCallBacks.count(std::string(name) + "_1"), 0u);
  }
  // The failure is not remembered, so a later call can still build the configuration.
  EXPECT_FALSE(emu.mStrategyConfigJson.has_value());
  // With empty mission and asset tables the configuration builds with id 0.
  emu.missionInfo.clear();
  emu.assetInfo.clear();
  OrderedJson config = Ask("getStrategyConfig");
  EXPECT_TRUE(config["ret"].get<bool>());
  EXPECT_EQ(config["getId"], 0);
}

TEST_F(EmulationDispatch, TheConfigurationTakesEachStrategysListElementAndIsKeptForTheRun) {
  SelectStrategy(1001);
  OrderedJson config = Ask("getStrategyConfig");
  EXPECT_TRUE(config["ret"].get<bool>());
  EXPECT_EQ(config["callBackName"], "getStrategyConfig_1");
  EXPECT_EQ(config["getId"], 1001);
  EXPECT_EQ(config["getBeginTime"], "2099-01-0100:00:00");
  EXPECT_EQ(config["getEndTime"], "2099-01-0100:00:00");
  EXPECT_EQ(config["getAbGroup"], "");
  EXPECT_EQ(config["getAppId"].get<std::string>().size(), 11u);
  // The raw text is needed here because parsing would hide how numbers are written, such as
  // 1000.0, and the order of the members.
  const std::string answer = Send(Command("getStrategyConfig"))[0];
  // The float 0.1 widened to double, and 2.5 as it is.
  EXPECT_NE(answer.find(R"({"getAssetName":"cash","getExchangeRate":0.10000000149011612})"), std::string::npos);
  EXPECT_NE(answer.find(R"("getId":"free_coins","getName":"Free coins","getAssetName":"gold","getFrequency":1,)"
                        R"("getFrequencyType":4,"getPrizeAmount":2.5,"getPrizeType":1,"getRewardType":0})"),
            std::string::npos);
  EXPECT_NE(answer.find(R"({"getExchangeId":"gold_to_cash","getOriginAssetName":"gold","getOriginAssetAmount":1000.0,)"
                        R"("getExchangeAssetName":"cash","getExchangeAssetAmount":1.0})"),
            std::string::npos);
  EXPECT_EQ(config["getMissionTaskList"].size(), emu.missionInfo.size());
  EXPECT_EQ(config["getWithdrawTaskList"][1]["isExtreme"], true);
  EXPECT_EQ(config["getWithdrawTaskList"][1]["getCostAssets"], 100000.5);

  // A change of strategy keeps the configuration of the first one, app id included.
  SelectStrategy(1002);
  OrderedJson again = Ask("getStrategyConfig");
  EXPECT_EQ(again["getId"], 1001);
  EXPECT_EQ(again["getAppId"], config["getAppId"]);
  EXPECT_EQ(again["getMissionTaskList"][1]["getFrequency"], 3);

  // A fresh run under 1002 (Index 1) takes the second elements: the cell 3|5,10 gives 5.
  LocalSDKManger fresh;
  fresh.Init();
  fresh.StrategyId = 1002;
  auto built = fresh.GetStrategyConfigData();
  ASSERT_TRUE(built);
  EXPECT_EQ((*built->getMissionTaskList)[1].getFrequency, 5);
  EXPECT_DOUBLE_EQ((*built->getStrategyAssetList)[0].getExchangeRate, 1.5);
  // A strategy id without a row takes the elements at index 0.
  LocalSDKManger unknown;
  unknown.Init();
  unknown.StrategyId = 77;
  ASSERT_TRUE(unknown.GetStrategyConfigData());
  EXPECT_EQ((*unknown.GetStrategyConfigData()->getMissionTaskList)[0].getFrequency, 2);
}

TEST_F(EmulationDispatch, AListWithoutAnElementForTheStrategyIsAFailureAnswerAndNothingIsCached) {
  // Strategy 1002 reads the element at index 1, and this list ends at index 0. The table is
  // changed before the first build, since a cached configuration would not notice it.
  emu.missionInfo[1].Frequency = {3};  // nothing at Index 1
  SelectStrategy(1002);
  OrderedJson a = Ask("getStrategyConfig");
  EXPECT_FALSE(a["ret"].get<bool>());
  // The message names the mission whose list is too short.
  EXPECT_NE(a["msg"].get<std::string>().find("watch_video"), std::string::npos);
  EXPECT_FALSE(emu.mStrategyConfigJson.has_value());
}

TEST_F(EmulationDispatch, ResettingRemovesTheFamilyRecordsButKeepsTheUser) {
  SelectStrategy(1001);
  Ask("registerVisitor");
  Ask("queryAssetInfo");
  Ask("queryProgress");
  Ask("savePrivacyData", R"("saveKey":"k","saveValue":"v")");
  Send(Command("reportAppEvent", R"("eventName":"x","eventValue":"1")"));
  // Written by hand to show that a record outside the reset's list survives, although its name has
  // the same form.
  settings->SetString("local_startQueryWithdraw_1001", "{}");
  OrderedJson reset = Ask("guideInitData");
  EXPECT_TRUE(reset["ret"].get<bool>());
  for (const char* key : {"local_reportAppEvent_1001", "local_queryPiggyBankList_1001", "local_queryProgress_1001",
                          "local_queryAssetInfo_1001", "local_PrivacyInfosData_1001"})
    EXPECT_FALSE(settings->HasSetting(key)) << key;
  EXPECT_TRUE(settings->HasSetting("local_userData_1001"));
  EXPECT_TRUE(settings->HasSetting("local_startQueryWithdraw_1001"));
  EXPECT_TRUE(Ask("getUserInfo")["ret"].get<bool>());
  EXPECT_EQ(emu.StrategyId, 1001);
  // The reset clears stored records but leaves the selected strategy and the configuration in
  // memory, so the emulator can go on without a new selection.
  EXPECT_TRUE(emu.mStrategyConfigJson.has_value());
}

TEST_F(EmulationDispatch, AnUnreadableStoredRecordIsLoggedAndTakenAsAbsent) {
  SelectStrategy(1001);
  settings->SetString("local_queryAssetInfo_1001", "{not json");
  lines.clear();
  // The query falls back to a new record with zero amounts. Stock would report a failure and
  // return -1 if gold were missing from it.
  EXPECT_EQ(Stock("gold"), 0.0);
  // At least one line is asked for, since the record may be read more than once during a query.
  EXPECT_GE(LinesWith("local_queryAssetInfo_1001"), 1);
}

}  // namespace
}  // namespace Vorn::Testing
