/*
 * Drives the platform component against a recording native back end and checks its traffic in both
 * directions. Outgoing requests are read back from the recorder as class name, method and JSON
 * parameter text. Answers go in either by a direct call to the component's handler or as posted
 * native messages that a frame step drains. An answer has to quote the generated callback name, so
 * the tests first read that name from the last recorded call. Pool sizes and call counts can be
 * stated exactly because the fixture resets the shared state before each test.
 */
#include <gtest/gtest.h>

#include "PlatformTestFixture.h"
#include "framework/platform/JniComponent.h"

namespace Vorn::Testing {
namespace {

using Core = PlatformFixture;

// Nineteen maps go in first so that the limit is crossed one call at a time: 19, then 20, then
// still 20 after the twenty-first. Taking one drops the pool to 19. That map was recycled holding
// k=v and must come back empty, or an old request's parameters would travel with the next one.
TEST_F(Core, ParameterPoolKeepsAtMostTwentyMapsAndHandsOutEmptyOnes) {
  for (int i = 0; i < 19; ++i) platform->RecycleDic({{"k", "v"}});
  EXPECT_EQ(platform->mParamList.size(), 19u);
  platform->RecycleDic({{"k", "v"}});
  EXPECT_EQ(platform->mParamList.size(), 20u);
  platform->RecycleDic({{"k", "v"}});
  EXPECT_EQ(platform->mParamList.size(), 20u);
  auto dic = platform->ParamDic();
  EXPECT_TRUE(dic.empty());
  EXPECT_EQ(platform->mParamList.size(), 19u);
}

TEST_F(Core, CallLayerIsBuiltOnceWithTheClassNameOfTheHook) {
  struct Renamed : PlatformComponentBase {
    void ChangingClassName() override { mClassName = "my.own.Service"; }
  };
  auto* other = engine::GameObject::Create("Other")->AddComponent<Renamed>();
  other->InitSdk(0);
  other->InitSdk(0);  // once per process
  // A fatal check, because the next line indexes the first call and must not run on an empty list.
  ASSERT_EQ(fake->CallsOf("initSdk").size(), 1u);
  EXPECT_EQ(fake->CallsOf("initSdk")[0].className, "my.own.Service");
  EXPECT_EQ(dynamic_cast<JniComponent*>(other->Platform()), other->mPlatform.get());
  // The fixture's own component asks last and adds no call, so the "already built" state is shared
  // between components and not kept per instance.
  platform->InitSdk(0);
  EXPECT_EQ(fake->CallsOf("initSdk").size(), 1u);
}

TEST_F(Core, CustomMethodWritesParametersAsOneObjectOfTextsInOrder) {
  DebugOn();
  auto p = platform->ParamDic();
  p["b"] = "2";
  p["a"] = "1";
  p["b"] = "3";  // replaced in place
  platform->CustomMethod("Act", std::move(p));
  EXPECT_EQ(Last().className, kBase);
  EXPECT_EQ(Last().method, "customMethod");
  EXPECT_EQ(S(Last().args[0]), "Act");
  // "b" was inserted first and keeps that place when its value is replaced, so the text is neither
  // sorted by key nor reordered by the later write.
  EXPECT_EQ(S(Last().args[1]), R"({"b":"3","a":"1"})");
  EXPECT_EQ(platform->mParamList.size(), 1u);  // the map went back to the pool
  EXPECT_TRUE(Logged("CustomMethod eventName: Act"));
  // Dropping the earlier lines lets the check below see only what the second call logs.
  lines.clear();
  platform->CustomMethod("LogNormal", std::string("x"));
  EXPECT_FALSE(Logged("CustomMethod eventName"));
}

TEST_F(Core, TypedParametersCarryTheirSuffixes) {
  platform->LoadTopScores(3, "daily", "public", 25, true, [](const std::string&) {});
  auto j = LastParam();
  EXPECT_EQ(S(Last().args[0]), "LoadTopScores");
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  // The keys are compared as a list, which also fixes their order. The suffix names the type
  // because each value itself is sent as text.
  EXPECT_EQ(keys, (std::vector<std::string>{"type_int", "timeSpan", "collection", "maxResults_int",
                                            "forceReload_boolean", "callBackName"}));
  EXPECT_EQ(j["type_int"], "3");
  EXPECT_EQ(j["maxResults_int"], "25");
  EXPECT_EQ(j["forceReload_boolean"], "True");
  // 9000000000 is above the 32-bit limit of 2147483647, so the score has to stay 64 bits wide all
  // the way into the text. The third argument does not appear in the parameters.
  platform->SubmitScore(1, 9000000000LL, "ignored");
  EXPECT_EQ(S(Last().args[1]), R"({"type_int":"1","score_long":"9000000000"})");
  platform->LocalNotification("t", "c", 3600);
  EXPECT_EQ(S(Last().args[1]), R"({"title":"t","content":"c","time_long":"3600"})");
}

TEST_F(Core, CallBackNamesAreUniqueEvenWithinOneTick) {
  // The clock does not move: both requests fall in the same tick.
  int first = 0, second = 0;
  platform->WriteSnapshot("a", [&](const std::string&) { ++first; });
  std::string n1 = LastParam()["callBackName"];
  platform->WriteSnapshot("b", [&](const std::string&) { ++second; });
  std::string n2 = LastParam()["callBackName"];
  EXPECT_NE(n1, n2);
  // Fatal, because substr below throws when the name is shorter than the prefix.
  ASSERT_EQ(n1.rfind("WriteSnapshot_", 0), 0u);
  std::string digits = n1.substr(std::string("WriteSnapshot_").size());
  EXPECT_EQ(digits.size(), 18u);
  EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_EQ(platform->mCustomCallBacks.size(), 2u);
  // Each answer quotes one name, and the two counters show that neither request receives the
  // other's answer.
  platform->PlatformCallBack(R"({"callBackName":")" + n1 + R"("})");
  platform->PlatformCallBack(R"({"callBackName":")" + n2 + R"("})");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(Core, AnswerReachesItsCallbackOnceWithTheWholeText) {
  std::vector<std::string> got;
  platform->ResolvedSnapshot(true, [&](const std::string& t) { got.push_back(t); });
  EXPECT_EQ(LastParam()["isSaveConflict_boolean"], "True");
  std::string name = LastParam()["callBackName"];
  EXPECT_EQ(name.rfind("ResolvedSnapshot_", 0), 0u);
  std::string answer = R"({"callBackName":")" + name + R"(","ok":1})";
  // Delivered as native messages, drained by the component's frame.
  engine::NativeBridge::Get().PostMessage("PlatformCallBack", answer);
  // The same answer is posted twice; a single result shows that the callback is removed once it
  // has been used.
  engine::NativeBridge::Get().PostMessage("PlatformCallBack", answer);
  eng->Step();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], answer);
  EXPECT_TRUE(platform->mCustomCallBacks.empty());
}

TEST_F(Core, MalformedAnswersAreLoggedAndLeaveCallbacksWaiting) {
  int calls = 0;
  platform->AddCustomCallBack("X_1", [&](const std::string&) { ++calls; });
  platform->AddCustomCallBack("X_2", nullptr);  // ignored
  // In turn: no JSON, an array instead of an object, an object without the name, a name that is a
  // number, and an empty text.
  for (const char* bad : {"not json", "[1,2]", R"({"other":1})", R"({"callBackName":5})", ""})
    platform->PlatformCallBack(bad);
  EXPECT_EQ(calls, 0);
  // The one entry left is X_1: the null callback was not stored, and none of the bad answers used
  // up the waiting one.
  EXPECT_EQ(platform->mCustomCallBacks.size(), 1u);
  EXPECT_GT(ErrorLines(), 0);
}

TEST_F(Core, DebugLinesCarryNoUserNamesIdsOrPurchaseRecords) {
  DebugOn();
  platform->GetLeaderboardPlayIcon("player-4711", [](const std::string&) {});
  std::string name = LastParam()["callBackName"];
  platform->PlatformCallBack(R"({"callBackName":")" + name + R"(","playerName":"Ann Smith","userId":"u-99"})");
  platform->Login(nullptr, 0);
  platform->LoginData(R"({"openid":"open-123","name":"Ann Smith"})");
  // This answer is a bare JSON string, so hiding fields by their key would not be enough to keep
  // its contents out of the log.
  platform->LoginData(R"("open-123 Ann Smith")");
  platform->ToPay(5, [](VornModelBase*) {});
  // Pay id 6 answers no open purchase and 5 matches the one just made, so both the mismatch and
  // the normal path are covered.
  platform->PaymentReturnData(R"({"mPayId":6,"purchaseToken":"tok-777"})");
  platform->PaymentReturnData(R"({"mPayId":5,"purchaseToken":"tok-777"})");
  // Without at least one logged line the loop below would pass without proving anything.
  ASSERT_FALSE(lines.empty());
  for (const char* secret : {"player-4711", "Ann Smith", "u-99", "open-123", "tok-777"})
    EXPECT_FALSE(Logged(secret)) << secret;
}

TEST_F(Core, UnknownOrBrokenNativeMessagesNeverThrow) {
  // Ten names times four texts queue 40 messages: a cut-off object, an array, bytes that are not
  // valid UTF-8, and fields of the wrong type.
  for (const char* name :
       {"AdStatusListen", "OnVideoAdReward", "PaymentDataList", "PaymentReturnData", "RecheckReturnData", "LoginData",
        "CloudRemoteConfigData", "OnGetSnapshot", "OnGetMultipleSnapshots", "NoSuchMessage"})
    for (const char* text : {"{", "[]", "\xff\xfe", "{\"mType\":\"x\",\"mStatus\":[1]}"})
      engine::NativeBridge::Get().PostMessage(name, text);
  // Posting only queues; the handlers run while the engine steps, so this is where an exception
  // would surface.
  EXPECT_NO_THROW(eng->StepFrames(2));
  EXPECT_EQ(engine::NativeBridge::Get().pendingMessages(), 0u);
}

}  // namespace
}  // namespace Vorn::Testing
