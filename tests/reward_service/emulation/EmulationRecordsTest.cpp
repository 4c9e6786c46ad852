// Every answer the emulation writes reads into its result record with the gateway's own reader,
// and the stored records outlast a restart of the program on the settings file.
#include <filesystem>

#include "EmulationFixture.h"
#include "framework/DefaultSettingHelper.h"
#include "reward_service/VornBriselManager.h"

namespace Vorn::Testing {
namespace {

using EmulationRecords = EmulationFixture;

// The answer read into T by the gateway and written again gives the same members: every key of
// the answer is a member of T, and T reads every value.
template <class T> void ExpectReadsAs(const std::string& answer) {
  // The trace adds the answer's text to a failure message, because one test calls this helper many
  // times and the line in here would not tell which command failed.
  SCOPED_TRACE(answer);
  std::shared_ptr<T> record = VornBriselManager::GetCallBackResultsData<T>(answer);
  // A failed ASSERT returns only from this helper, so the calls that follow in the test still run.
  ASSERT_TRUE(record);
  EXPECT_EQ(OrderedJson::parse(VornJson::ToJson(*record, VornJsonMode::FieldMapping)), OrderedJson::parse(answer));
}

// The commands run in sequence on one emulator, so later answers see what earlier commands stored.
// Moving a line can change which form of an answer gets read.
TEST_F(EmulationRecords, EveryAnswerReadsIntoItsResultRecord) {
  // Sends one command and returns its only answer. The count is checked with EXPECT because ASSERT
  // cannot be used in a function that returns a value; with no answer at all, "{}" stands in, so
  // that answers[0] is not read from an empty vector.
  auto one = [this](const std::string& executeName, const std::string& members = "") {
    std::vector<std::string> answers = Send(Command(executeName, members));
    EXPECT_EQ(answers.size(), 1u) << executeName;
    return answers.empty() ? std::string("{}") : answers[0];
  };
  ExpectReadsAs<VornResultsData>(one("changerStrategyId", R"("strategyId":"1001")"));
  ExpectReadsAs<VornResultsData>(one("getInviteAward"));
  ExpectReadsAs<VornResultsData>(one("noSuchCommand"));
  ExpectReadsAs<VornStrategyConfigData>(one("getStrategyConfig"));
  ExpectReadsAs<VornNormalAssetsInfoData>(one("queryAssetInfo"));
  ExpectReadsAs<VornNormalMissionResultData>(one("doMission", R"("missionId":"watch_video","amount":1000.0)"));
  // The record type has to hold the answer to the id "nope" as well as the one to watch_video; the
  // transform below is tried with the same pair of cases.
  ExpectReadsAs<VornNormalMissionResultData>(one("doMission", R"("missionId":"nope")"));
  ExpectReadsAs<VornNormalTransformResultData>(one("transform", R"("missionId":"gold_to_cash","amount":0.0)"));
  ExpectReadsAs<VornNormalTransformResultData>(one("transform", R"("missionId":"nope")"));
  ExpectReadsAs<VornNormalMissionsProgressData>(one("queryProgress"));
  ExpectReadsAs<VornQueryPiggyBankListData>(one("queryPiggyBankList"));
  ExpectReadsAs<VornResultsData>(one("piggyBankWithdraw", R"("piggyBankId":1)"));
  // The answer is kept because it is read into two record types; sending the command a second time
  // would ask for a second withdrawal.
  const std::string withdrawal = one("withdrawNew", R"("missionId":"withdraw_small")");
  ExpectReadsAs<VornNormalMissionResultData>(withdrawal);
  // The gateway reads a withdrawal answer as VornWithdrawData: its stock list is the same key.
  auto asWithdraw = VornBriselManager::GetCallBackResultsData<VornWithdrawData>(withdrawal);
  // Both the record and its list are checked here, since the next line dereferences them.
  ASSERT_TRUE(asWithdraw && asWithdraw->getAssetList);
  EXPECT_EQ(asWithdraw->getAssetList->size(), 3u);
  ExpectReadsAs<VornNormalAssetsInfoData>(one("queryAssetInfo"));  // now with a withdrawal record
  ExpectReadsAs<VornUserBeanData>(one("getUserInfo"));             // none stored
  ExpectReadsAs<VornUserBeanData>(one("registerVisitor"));
  ExpectReadsAs<VornUserBeanData>(one("startBindAccount"));
  ExpectReadsAs<VornUserBeanData>(one("getUserInfo"));
  ExpectReadsAs<VornMessengerLoginData>(one("messengerLogin"));
  // The event has to be reported before the queries: game_play then has a stored value to answer
  // with, while "other" has not been reported in this test.
  Send(Command("reportAppEvent", R"("eventName":"game_play","eventValue":"1")"));
  ExpectReadsAs<VornQueryEventValueData>(one("queryEventValue", R"("eventName":"game_play")"));
  ExpectReadsAs<VornQueryEventValueData>(one("queryEventValue", R"("eventName":"other")"));
  ExpectReadsAs<VornResultsData>(one("savePrivacyData", R"("saveKey":"k","saveValue":"v")"));
  ExpectReadsAs<VornPrivacyInfosData>(one("queryPrivacyData", R"("queryKeys":["k"])"));
  ExpectReadsAs<VornAdResultsData>(one("showAd"));
  ExpectReadsAs<VornResultsData>(one("guideInitData"));
  // These two commands give their answer as the return value of the call, so they do not go
  // through Send and its list of answers.
  ExpectReadsAs<VornCommonResultsData>(emu.CustomMethodByString(Command("isReady", R"("adType":5)")));
  ExpectReadsAs<VornCommonResultsData>(emu.CustomMethodByString(Command("getEmoTestAB")));
}

// Fills the records, notes the answer to each query, then swaps in a new backend on the same
// directory and a new emulator and asks again. The reset comes last because it removes records
// that the comparison needs.
TEST_F(EmulationRecords, StoredRecordsOutlastARestartOnTheSettingsFileAndTheResetClearsOnlyItsRecords) {
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) /
      ("emulation-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  // A run that stopped at an ASSERT skips the removal at the end, so the directory is emptied
  // first and old records cannot take part.
  std::filesystem::remove_all(dir);
  settings->SetBackend(std::make_unique<DefaultSettingHelper>(dir.string()));
  SelectStrategy(1001);
  Ask("registerVisitor");
  DoMission("watch_video", 250);
  DoMission("play_game");  // the 5 cash the withdrawal takes
  Ask("withdrawNew", R"("missionId":"withdraw_small")");
  Send(Command("reportAppEvent", R"("eventName":"game_play","eventValue":"1")"));
  Ask("savePrivacyData", R"("saveKey":"k","saveValue":"v")");
  // Set directly rather than by a command, so that the reset at the end has one more setting
  // beside the records which it must leave in place.
  settings->SetString("edit_userData", "");
  const std::vector<std::string> queries = {"getUserInfo", "queryAssetInfo", "queryProgress", "queryPiggyBankList"};
  std::vector<OrderedJson> before;
  for (const std::string& q : queries) before.push_back(Ask(q));
  // These two answers come after the four in queries, giving six in all; the second list must be
  // filled in the same order, because the two are compared by index.
  before.push_back(Ask("queryEventValue", R"("eventName":"game_play")"));
  before.push_back(Ask("queryPrivacyData", R"("queryKeys":["k"])"));
  // The new backend below sees only what is in the file, so the save has to come before the swap.
  ASSERT_TRUE(settings->Save());
  const std::vector<std::string> names = settings->GetAllSettingNames();

  // The program starts again: a new store read from the file, a new emulator.
  settings->SetBackend(std::make_unique<DefaultSettingHelper>(dir.string()));
  ASSERT_TRUE(settings->Load());
  EXPECT_EQ(settings->GetAllSettingNames(), names);
  Restart();
  // The stored names end in the strategy's number, as in local_userData_1001, so the same strategy
  // is chosen again to reach the same records.
  SelectStrategy(1001);
  std::vector<OrderedJson> after;
  for (const std::string& q : queries) after.push_back(Ask(q));
  after.push_back(Ask("queryEventValue", R"("eventName":"game_play")"));
  after.push_back(Ask("queryPrivacyData", R"("queryKeys":["k"])"));
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]) << i;
  // Equal answers could both be empty, so two values are checked outright. Index 1 is
  // queryAssetInfo: it holds the one withdrawal, and the 250 that watch_video brought.
  EXPECT_EQ(after[1]["getWithdrawRecords"].size(), 1u);
  EXPECT_EQ(after[1]["getAssetStockList"][0]["getAssetAmount"], 250.0);

  Ask("guideInitData");
  std::vector<std::string> left = settings->GetAllSettingNames();
  std::vector<std::string> expected;
  // What should remain is the list from before the restart without the five records the reset
  // clears, in the same order. A name that the reset or the queries after the restart added would
  // fail the comparison too.
  for (const std::string& n : names)
    if (n != "local_reportAppEvent_1001" && n != "local_queryPiggyBankList_1001" && n != "local_queryProgress_1001" &&
        n != "local_queryAssetInfo_1001" && n != "local_PrivacyInfosData_1001")
      expected.push_back(n);
  EXPECT_EQ(left, expected);
  // The comparison alone would also pass if these two names had never been stored, so their
  // presence is checked separately.
  EXPECT_NE(std::find(left.begin(), left.end(), "local_userData_1001"), left.end());
  EXPECT_NE(std::find(left.begin(), left.end(), "edit_userData"), left.end());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Vorn::Testing
