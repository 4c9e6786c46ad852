/*
 * Covers purchases, login, remote configuration, leaderboard requests and cloud saves. A purchase
 * or login stores its callback and makes a native call; the test then plays the native side by
 * passing answer text to the component, which hands the parsed record to the waiting callback. The
 * first answer uses that callback up, so a repeat reaches nothing. Remote configuration is merged
 * in the component and read back by key, while cloud saves end up in the GPSaveGameService
 * singleton.
 */
#include <gtest/gtest.h>

#include "PlatformTestFixture.h"
#include "framework/platform/GPSaveGameService.h"
#include "framework/platform/NetLoginData.h"
#include "framework/platform/VornPayData.h"

namespace Vorn::Testing {
namespace {

using Services = PlatformFixture;

TEST_F(Services, PurchaseAnswersReachThePurchaseTheyBelongTo) {
  // The letter names the callback that ran and the number is the purchase id it was given, so a
  // mixed-up answer would show as {'a', 9}.
  std::vector<std::pair<char, int>> got;
  platform->ToPay(7, [&](VornModelBase* m) { got.push_back({'a', static_cast<VornPayData*>(m)->mPayId}); });
  EXPECT_EQ(Last().className, kBase);
  EXPECT_EQ(Last().method, "toPay");
  EXPECT_EQ(Last().args, (std::vector<engine::NativeValue>{7, 0}));
  platform->ToPay(9, VornPayType::InApp, [&](VornModelBase* m) {
    got.push_back({'b', static_cast<VornPayData*>(m)->mPayId});
  });
  EXPECT_EQ(Last().args, (std::vector<engine::NativeValue>{9, 1}));

  // The answer of the first purchase arrives after the second started; undeclared members are ignored.
  platform->PaymentReturnData(R"({"mPayId":7,"mStatus":1,"mProductId":"p7","extra":{"x":1}})");
  platform->PaymentReturnData(R"({"mPayId":7,"mStatus":1})");  // a repeat reaches nothing
  // Status 4 reaches the callback just as status 1 does, and also ends the wait.
  platform->PaymentReturnData(R"({"mPayId":9,"mStatus":4})");
  EXPECT_EQ(got, (std::vector<std::pair<char, int>>{{'a', 7}, {'b', 9}}));
  EXPECT_TRUE(platform->mCallBacks.empty());
  // Nothing pending: the answer is ignored.
  EXPECT_NO_THROW(platform->PaymentReturnData("garbage"));
}

TEST_F(Services, ProductAndPurchaseListsAreReadWithoutChange) {
  platform->PaymentDataList(R"({"mValue":[{"mPayId":1,"mPrice":"$1"}],"mType":1})");
  platform->PaymentDataList(R"({"mValue":[],"mType":2})");
  platform->RecheckReturnData(R"({"mPayId":2,"mStatus":1})");
  EXPECT_TRUE(platform->mCallBacks.empty());
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(Services, LoginAnswersSuccessFailureAndMalformedRecords) {
  // An empty optional stands for a null model, so a failure differs from a record and from a
  // callback that never ran.
  std::vector<std::optional<NetLoginData>> got;
  auto record = [&](VornModelBase* m) {
    // The record is copied out, so the checks do not depend on how long the pointer stays valid.
    got.push_back(m ? std::optional<NetLoginData>(*static_cast<NetLoginData*>(m)) : std::nullopt);
  };
  platform->Login(record, 1);
  // This login still makes its native call, but its callback is dropped while the first is
  // pending. Had it run, it would have stored a default record and the openid check would fail.
  platform->Login([&](VornModelBase*) { got.push_back(NetLoginData{}); }, 1);  // the first stays
  EXPECT_EQ(fake->CallsOf("onLogin").size(), 2u);
  EXPECT_EQ(fake->CallsOf("onLogin")[0].className, kService);
  platform->LoginData(R"({"mState":2,"openid":"abc","name":"Ann"})");
  ASSERT_EQ(got.size(), 1u);
  ASSERT_TRUE(got[0]);
  EXPECT_EQ(got[0]->mState, CallBackStatus::CALL_SUCCESS);
  EXPECT_EQ(got[0]->openid, "abc");
  EXPECT_TRUE(platform->IsGPLogin);
  platform->LoginData(R"({"openid":"again"})");  // nothing pending
  EXPECT_EQ(got.size(), 1u);

  // An empty answer and a text that holds no login record are both failures.
  for (const char* bad : {"", "not json", R"({"name":"x"})", "[]"}) {
    got.clear();
    lines.clear();
    // Each round needs a new login, because the previous answer used up the callback.
    platform->Login(record, 1);
    platform->LoginData(bad);
    ASSERT_EQ(got.size(), 1u) << bad;
    EXPECT_FALSE(got[0]) << bad;
    // The successful login above left this true, so the first round shows that a failure clears
    // it.
    EXPECT_FALSE(platform->IsGPLogin) << bad;
    EXPECT_FALSE(Logged("Ann"));
  }
}

TEST_F(Services, RemoteConfigurationMergesAndReadsEachTypeSafely) {
  EXPECT_EQ(platform->GetConfigStr("k"), "");
  EXPECT_EQ(platform->GetConfigInt("k"), 0);
  EXPECT_EQ(platform->GetFBCData("k"), nullptr);

  // The entry without a key and the null entry are skipped, and the entries after them must still
  // be read.
  platform->CloudRemoteConfigData(
      R"({"mValue":[{"mKey":"n","mValue":"1"},{"mKey":"n","mValue":"12"},{"mValue":"nokey"},null,)"
      R"({"mKey":"d","mValue":"2.5"},{"mKey":"b","mValue":"TRUE"},{"mKey":"big","mValue":"9000000000"},)"
      R"({"mKey":"bad","mValue":"twelve"},{"mKey":"nil"}]})");
  EXPECT_EQ(platform->GetConfigInt("n"), 12);   // the later entry of a repeated key
  EXPECT_EQ(platform->GetConfigLong("n"), 12);  // each type parses on its own
  EXPECT_EQ(platform->GetConfigDouble("n"), 12.0);
  EXPECT_EQ(platform->GetConfigDouble("d"), 2.5);
  EXPECT_TRUE(platform->GetConfigBool("b"));
  EXPECT_EQ(platform->GetConfigLong("big"), 9000000000LL);
  // Values that do not parse give the type's default instead of raising.
  EXPECT_EQ(platform->GetConfigInt("big"), 0);
  // The same 32-bit limit applies here: 9000000000 is above 2147483647, so this reads 0 where
  // GetConfigLong returns the whole number.
  EXPECT_EQ(platform->GetConfigOldLong("big"), 0);
  EXPECT_EQ(platform->GetConfigInt("bad"), 0);
  EXPECT_FALSE(platform->GetConfigBool("bad"));
  EXPECT_EQ(platform->GetConfigDouble("bad"), 0);
  EXPECT_EQ(platform->GetConfigStr("bad"), "twelve");
  EXPECT_EQ(platform->GetConfigOldLong("n"), 12);
  // This entry has a key but no value, and it reads like an unknown key.
  EXPECT_EQ(platform->GetConfigStr("nil"), "");
  EXPECT_EQ(platform->GetConfigInt("nil"), 0);

  // A later message replaces repeated keys and keeps the others.
  platform->CloudRemoteConfigData(R"({"mValue":[{"mKey":"n","mValue":"5"}]})");
  EXPECT_EQ(platform->GetConfigInt("n"), 5);
  EXPECT_EQ(platform->GetConfigDouble("d"), 2.5);
  platform->CloudRemoteConfigData("broken");
  EXPECT_EQ(platform->GetConfigInt("n"), 5);
}

TEST_F(Services, LeaderboardAndCloudSaveRequests) {
  platform->LeaderboardsData(2);
  EXPECT_EQ(S(Last().args[0]), "LeaderboardScores");
  EXPECT_EQ(S(Last().args[1]), R"({"type_int":"2"})");
  platform->SubmitScoreByCallBack(1, 50, [](const std::string&) {});
  EXPECT_EQ(S(Last().args[0]), "SubmitScore");
  EXPECT_EQ(LastParam()["score_long"], "50");
  // rfind from position 0 tests only the start of the text: the name must begin with SubmitScore_,
  // and what follows is left open.
  EXPECT_EQ(std::string(LastParam()["callBackName"]).rfind("SubmitScore_", 0), 0u);
  platform->LoadCurrentPlayerScore(1, "all", "public", [](const std::string&) {});
  EXPECT_EQ(LastParam().size(), 4u);
  platform->GetLeaderboardPlayIcon("player", [](const std::string&) {});
  EXPECT_EQ(LastParam()["playerId"], "player");
  platform->LoadSnapshotByPlayerId();
  EXPECT_EQ(S(Last().args[0]), "LoadSnapshot");
  EXPECT_EQ(S(Last().args[1]), R"({"saveName":""})");
  platform->ShowSavedGamesUI();
  EXPECT_EQ(Last().args, (std::vector<engine::NativeValue>{std::string("ShowSavedGamesUI"), engine::NativeValue()}));
  size_t before = fake->calls().size();
  bool called = false;
  platform->GetMyScore("id", [&](int64_t) { called = true; });
  EXPECT_EQ(fake->calls().size(), before);
  EXPECT_FALSE(called);
}

TEST_F(Services, CloudSavesAreKeptAndHandedToTheListener) {
  auto* service = GPSaveGameService::Instance();
  // The singleton outlives each test, so an old listener or save is removed first; otherwise the
  // not-null check below could pass on old data.
  service->OnGetSnapshotCallBack = nullptr;
  service->SnapshotData.reset();
  engine::NativeBridge::Get().PostMessage("OnGetSnapshot", R"({"anything":1})");
  eng->Step();
  EXPECT_NE(service->SnapshotData, nullptr);  // stored without a listener
  int lists = 0;
  // Counts only lists that are not null, so the unreadable text may not raise the total above 1.
  service->OnGetMultipleSnapshotsCallBack = [&](SnapshotDataList* l) { lists += l != nullptr; };
  platform->OnGetMultipleSnapshots("{}");
  platform->OnGetMultipleSnapshots("not json");
  EXPECT_EQ(lists, 1);
  // The listener holds a reference to the local counter, so it must be gone before this test
  // returns.
  service->OnGetMultipleSnapshotsCallBack = nullptr;
}

}  // namespace
}  // namespace Vorn::Testing
