// The envelopes of the reward-service commands: keys, order, JSON types, event names, and the
// exact bytes of one command of each family.
#include <regex>

#include "BriselFixture.h"
#include "reward_service/VornAdCallData.h"
#include "reward_service/VornJsonCallData.h"

namespace Vorn::Testing {
namespace {

// Adds nothing to the base fixture; it gives these tests their own suite name.
class BriselCommands : public BriselFixture {};

// What follows `callBackName` and `executeName`, as JSON text.
std::string Parameters(OrderedJson sent) {
  // The argument is a copy, so removing the two leading keys does not affect the caller's object.
  // The rest keeps its order, which lets a plain text comparison check keys, order and number
  // types together.
  sent.erase("callBackName");
  sent.erase("executeName");
  return VornJson::Dump(sent);
}

// Runs a table of commands, sending each and then inspecting the last envelope recorded. To cover
// a new command, add a row with its execute name, the call and the expected parameters.
TEST_F(BriselCommands, EveryEnvelopeCarriesItsNameItsParametersInOrderAndTheirJsonTypes) {
  using Ad = VornAdCallData;
  VornBriselManager& g = *gateway;
  // The event has a default because most commands share it; the rows that pass their own event
  // name override it.
  struct Case {
    const char* executeName;
    std::function<void()> send;
    std::string parameters;
    std::string event = "Brisel_customMethod";
  };
  // Optional values are treated differently from command to command. An app event leaves out its
  // value when it is empty or absent, visitor registration leaves out an absent source but keeps
  // an empty one, and account binding writes an absent code as null. Number types count too: a
  // mission amount of 3 is written 3.0, while a piggy bank id of 3 stays 3.
  const Case cases[] = {
      // initialisation, account, strategy and app events
      {"getUserInfo", [&] { g.GetUserInfo(nullptr); }, "{}"},
      {"showDebugLog", [&] { g.ShowDebugLog(false); }, R"({"showDebugLog":false})"},
      {"briselInit", [&] { g.BriselInit(nullptr, true); }, R"({"canDebug":true})"},
      {"reportAppEvent", [&] { g.ReportAppEvent("level", ""); }, R"({"eventName":"level"})"},
      {"reportAppEvent", [&] { g.ReportAppEvent("level", std::nullopt); }, R"({"eventName":"level"})"},
      {"reportAppEvent", [&] { g.ReportAppEvent("level", "3"); }, R"({"eventName":"level","eventValue":"3"})"},
      {"registerVisitor", [&] { g.RegisterVisitor(std::nullopt, nullptr); }, R"({"initialCoin":0})"},
      {"registerVisitor", [&] { g.RegisterVisitor("", nullptr); }, R"({"initialCoin":0,"source":""})"},
      {"startRetrieveInviter", [&] { g.GetRetrieveInviter(nullptr); }, "{}"},
      {"startBindAccount", [&] { g.StartBindAccount(std::nullopt, nullptr); }, R"({"msgrCode":null})"},
      {"changerStrategyId", [&] { g.ChangerStrategyId("s2"); }, R"({"strategyId":"s2"})"},
      // missions, assets, piggy banks and withdrawals
      {"doMission", [&] { g.DoMission("m1", 3, nullptr); }, R"({"missionId":"m1","amount":3.0})"},
      {"doMission", [&] { g.DoMission("m1", 10, nullptr); }, R"({"missionId":"m1","amount":10.0})"},
      {"transform", [&] { g.Transform("x1", 0.5, nullptr); }, R"({"missionId":"x1","amount":0.5})"},
      {"queryProgress", [&] { g.QueryProgress({}, nullptr); }, R"({"missionList":[]})"},
      {"queryProgress",
       [&] {
         // The ids keep the order given. The row above shows that an empty list is still written,
         // as [], and not left out.
         g.QueryProgress({"m1", "m2"}, nullptr);
       },
       R"({"missionList":["m1","m2"]})"},
      {"piggyBankWithdraw", [&] { g.PiggyBankWithdraw(3, nullptr); }, R"({"piggyBankId":3})"},
      {"withdrawNew", [&] { g.WithdrawNew("w1", "N", "C", std::nullopt, nullptr); },
       R"({"missionId":"w1","realName":"N","cardId":"C","phoneNumber":null})"},
      {"globalWithdraw", [&] { g.GlobalWithdraw("w2", "A", "wallet", "P", nullptr); },
       R"({"missionId":"w2","payeeAccount":"A","walletChannel":"wallet","payeeName":"P"})"},
      // invitations, privacy, compliance and reports
      {"getApprenticeList", [&] { g.GetApprenticeList(2, nullptr); }, R"({"level":2})"},
      {"queryPrivacyData", [&] { g.QueryPrivacyData({}, nullptr); }, R"({"queryKeys":[]})"},
      {"queryPrivacyData",
       [&] {
         // As with the mission list, the keys are sent in the order given, and an empty list is
         // written as [].
         g.QueryPrivacyData({"a", "b"}, nullptr);
       },
       R"({"queryKeys":["a","b"]})"},
      {"savePrivacyData", [&] { g.SavePrivacyData("k", "v", nullptr); }, R"({"saveKey":"k","saveValue":"v"})"},
      {"reportEndPlay", [&] { g.ReportEndPlay("lv1", "win", 42); }, R"({"eventName":"lv1","result":"win","timeS":42})"},
      {"reportResourceUsed", [&] { g.ReportResourceUsed("coin", 2); }, R"({"resourceType":"coin","amount":2.0})"},
      {"reportWithDraw", [&] { g.ReportWithDraw("t1", 1.5); }, R"({"missionId":"t1","amount":1.5})"},
      {"reportCustomEvent", [&] { g.ReportCustomEvent("evt", OrderedJson::parse(R"({"b":[true,null],"a":{"x":1}})")); },
       R"({"eventName":"evt","eventDatas":{"b":[true,null],"a":{"x":1}}})"},
      // ads
      {"showAd", [&] { g.ShowAd(Ad::CreateByShow(2, "home"), nullptr); }, R"({"adType":2,"sceneId":"home"})"},
      {"showAd", [&] { g.ShowAd(Ad::CreateByShowAd("s", false, "b", true, 5, 3, "1", "2", "3", "4"), nullptr); },
       R"({"adType":4,"sceneId":"s","canBottomToast":false,"toastBottomMsg":"b","canShowSmartAdToast":true,)"
       R"("toastSmartTime":5,"toastBottomTime":3,"toastMsg1":"1","toastMsg2":"2","toastMsg3":"3","toastMsg4":"4"})"},
      {"showAd", [&] { g.ShowAd(Ad::CreateByBottomToast("s", "m"), nullptr); },
       R"({"adType":4,"sceneId":"s","canBottomToast":true,"toastBottomMsg":"m","toastBottomTime":1.0})"},
      {"showAd", [&] { g.ShowAd("MyAdEvent", Ad::CreateByShow(1, "s"), nullptr); }, R"({"adType":1,"sceneId":"s"})",
       "MyAdEvent"},
      {"hideAd", [&] { g.HideAd(3, ""); }, R"({"adType":3})"},
      {"hideAd", [&] { g.HideAd(3, "Other"); }, R"({"adType":3})", "Other"},
      {"hideNativeAd", [&] { g.HideNativeAd(); }, "{}"},
  };
  // A callback name is the execute name, an underscore and a number, such as getUserInfo_12. The
  // first group captures the part before the underscore for the comparison below.
  const std::regex name("([A-Za-z]+)_[0-9]+");
  for (const Case& c : cases) {
    // Labels a failure with the row's parameters, since the loop would otherwise not show which
    // row failed.
    SCOPED_TRACE(c.parameters);
    c.send();
    OrderedJson sent = Sent();
    // These two checks stop the test, because the lines after them read the first and second
    // member.
    ASSERT_TRUE(sent.is_object());
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent.begin().key(), "callBackName");
    EXPECT_EQ(std::next(sent.begin()).key(), "executeName");
    EXPECT_EQ(sent["executeName"], c.executeName);
    std::smatch m;
    // Held in a named variable because the match results point into this string and must not
    // outlive it.
    std::string callBackName = sent.value("callBackName", std::string());
    ASSERT_TRUE(std::regex_match(callBackName, m, name)) << callBackName;
    EXPECT_EQ(m[1], c.executeName);
    // Compared as text, so 3 and 3.0 differ and swapped members fail. Comparing parsed values
    // could miss the number type.
    EXPECT_EQ(Parameters(sent), c.parameters);
    EXPECT_EQ(SentEvent(), c.event);
  }
}

TEST_F(BriselCommands, ThreeEnvelopesByteForByte) {
  // Compares the raw text sent, not a parsed copy, so spacing and escaping count too. The callback
  // name is taken from the command itself because its number is not fixed.
  auto expect = [&](const std::string& tail) {
    EXPECT_EQ(SentText(), "{\"callBackName\":\"" + SentCallBackName() + "\"," + tail);
  };
  // The quotes inside the source must come out escaped, or the envelope would not be valid JSON.
  gateway->RegisterVisitor("ad \"spring\"", nullptr);
  expect(R"("executeName":"registerVisitor","initialCoin":0,"source":"ad \"spring\""})");
  gateway->WithdrawNew("w-3", "Li Lei", "110101199003074512", std::nullopt, nullptr);
  expect(R"("executeName":"withdrawNew","missionId":"w-3","realName":"Li Lei","cardId":"110101199003074512",)"
         R"("phoneNumber":null})");
  // The whole amount 12 has to appear as 12.0.
  gateway->ReportResourceRequired("gem", 12, "shop");
  expect(R"("executeName":"reportResourceRequired","resourceType":"gem","amount":12.0,"source":"shop"})");
  gateway->ShowAd(VornAdCallData::CreateByBottomToast("end", "\u5956\u52b1"), nullptr);
  expect(
      "\"executeName\":\"showAd\",\"adType\":4,\"sceneId\":\"end\",\"canBottomToast\":true,"
      "\"toastBottomMsg\":\"\u5956\u52b1\",\"toastBottomTime\":1.0}");
}

TEST_F(BriselCommands, TheSynchronousQueryGoesUnderItsOwnEventNameAndAnEmptyKeyFallsBackToTheDefault) {
  // The prepared answer sets ret to false and valueBool to true, so the result shows which of the
  // two the query follows.
  fake->SetResult("customMethodByString", std::string(R"({"ret":false,"code":3,"valueBool":true})"));
  EXPECT_TRUE(gateway->IsReadyByAD(2)) << "valueBool, whatever ret says";
  auto calls = fake->CallsOf("customMethodByString");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(S(calls[0].args[0]), "Brisel_customMethodByString");
  EXPECT_EQ(Parameters(J(S(calls[0].args[1]))), R"({"adType":2})");
  // The execute name is isReady, which differs from the name of the C++ method.
  EXPECT_EQ(J(S(calls[0].args[1]))["executeName"], "isReady");

  // Four unusable answers: empty text, text that is not JSON, an array instead of an object, and a
  // valueBool of the wrong type. Each must read as not ready.
  for (const char* answer : {"", "not json", "[1]", R"({"valueBool":"yes"})"}) {
    fake->SetResult("customMethodByString", std::string(answer));
    EXPECT_FALSE(gateway->IsReadyByAD(5)) << answer;
  }
  gateway->CustomMethodByStringAndKey(VornJsonCallData::Creat("x"), "");
  // Calls pile up in the recorder, so the last one is the one just made. Its event is the one that
  // ordinary commands use, although it goes through the synchronous method.
  EXPECT_EQ(S(fake->CallsOf("customMethodByString").back().args[0]), "Brisel_customMethod");
}

// Both commands are sent without a frame between them. If they shared a name, the second
// registration could displace the first and one requester would miss its answer.
TEST_F(BriselCommands, TwoCommandsOfOneNameInOneTickKeepTheirOwnRequesters) {
  int first = 0, second = 0;
  gateway->GetUserInfo([&](bool, std::shared_ptr<VornUserBeanData>) { ++first; });
  std::string firstName = SentCallBackName();
  gateway->GetUserInfo([&](bool, std::shared_ptr<VornUserBeanData>) { ++second; });
  EXPECT_NE(SentCallBackName(), firstName);
  // The second command is answered first, so matching answers to requesters by order of sending
  // would fail here.
  AnswerLast(R"("ret":true)");
  Answer(R"({"callBackName":")" + firstName + R"(","ret":true})");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace Vorn::Testing
