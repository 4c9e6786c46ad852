// Answers of the reward service: failures logged and handed on, the ad answers, answers to
// commands that wait for none, bad answers, and the desktop's failure answer.
#include "BriselFixture.h"
#include "framework/platform/SimulatedNativeBackend.h"
#include "reward_service/VornAdCallData.h"

namespace Vorn::Testing {
namespace {

// Adds a counter over the log lines that the base fixture gathers. Tests clear that list just
// before the answer of interest, so lines logged while sending do not count.
class BriselAnswers : public BriselFixture {
 protected:
  // Adds one for each line that contains the text, however often it occurs within that line.
  int LinesWith(const std::string& part) const {
    int n = 0;
    for (const auto& l : lines) n += l.second.find(part) != std::string::npos;
    return n;
  }
};

// Runs the same failure with debug logging on and off: the flag may change what is logged, but not
// what the requester receives.
TEST_F(BriselAnswers, AFailureIsLoggedWithDebugLoggingOnAndReachesTheRequesterWithFalse) {
  for (bool debug : {true, false}) {
    SCOPED_TRACE(debug);
    platform->IsDebug = debug;
    lines.clear();
    std::vector<std::pair<bool, std::shared_ptr<VornUserBeanData>>> calls;
    gateway->GetUserInfo([&](bool ok, std::shared_ptr<VornUserBeanData> r) { calls.push_back({ok, r}); });
    // The name is generated with each command, so it is read back from what was sent and used in
    // the expected texts below.
    const std::string name = SentCallBackName();
    AnswerLast(R"("ret":false,"code":5,"msg":"no account")");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].first);
    EXPECT_EQ(calls[0].second->code, 5);
    EXPECT_FALSE(calls[0].second->getId.has_value());
    // The record keeps the whole answer text exactly as it arrived, including the order of its
    // members.
    EXPECT_EQ(calls[0].second->originalData,
              R"({"callBackName":")" + name + R"(","ret":false,"code":5,"msg":"no account"})");
    EXPECT_EQ(LinesWith("call: " + name + " code: 5, msg: no account"), debug ? 1 : 0);
    // The shorter pattern matches a failure line for any command, so together with the check above
    // it shows that no second one was written.
    EXPECT_EQ(LinesWith("call: "), debug ? 1 : 0);

    // The same answer again, after the registration is gone: nobody is called.
    AnswerLast(R"("ret":true)");
    EXPECT_EQ(calls.size(), 1u);
  }
}

TEST_F(BriselAnswers, AShowAdAnswerReachesTheRequesterWithoutLogOrOriginalText) {
  DebugOn();
  std::vector<std::shared_ptr<VornAdResultsData>> got;
  // Starts as true so that the false expected below can only come from the callback.
  bool flag = true;
  gateway->ShowAd(VornAdCallData::CreateByShow(2, "s"), [&](bool ok, std::shared_ptr<VornAdResultsData> r) {
    flag = ok;
    got.push_back(r);
  });
  lines.clear();
  // The start time is too large for 32 bits, and ecpm is written as an integer although its field
  // is floating.
  AnswerLast(R"("ret":false,"code":9,"adStatus":2,"ecpm":1,"startShowTime":1700000000000,"endShowTime":5)");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_FALSE(flag);
  EXPECT_FALSE(got[0]->originalData.has_value());
  EXPECT_EQ(got[0]->adStatus, 2);
  EXPECT_EQ(got[0]->ecpm, 1.0);
  EXPECT_EQ(got[0]->startShowTime, 1700000000000);
  EXPECT_EQ(got[0]->endShowTime, 5.0);
  EXPECT_EQ(LinesWith("call: "), 0);
}

TEST_F(BriselAnswers, AnswersThatNobodyWaitsForOrThatCannotBeReadAreDroppedAndNeverCallTwice) {
  DebugOn();
  // A report waits for no answer: its answer is dropped without a failure line.
  gateway->ReportStartPlay("lv1");
  lines.clear();
  AnswerLast(R"("ret":false,"code":1)");
  EXPECT_EQ(LinesWith("call: "), 0);

  // Hidden ads: the answer is read and discarded.
  gateway->HideAd(3, "");
  AnswerLast(R"("ret":false)");
  EXPECT_EQ(LinesWith("call: "), 0);

  // A custom event's failure is logged once, and calls nobody.
  gateway->ReportCustomEvent("evt", OrderedJson::object());
  AnswerLast(R"("ret":false,"code":2,"msg":"m")");
  // The list was last cleared before the first report, so this count also covers the two answers
  // above.
  EXPECT_EQ(LinesWith(" code: 2, msg: m"), 1);

  int calls = 0;
  gateway->QueryAssetInfo([&](bool, std::shared_ptr<VornNormalAssetsInfoData>) { ++calls; });
  const std::string name = SentCallBackName();
  // A baseline is needed because the log may already hold error lines; only the difference is
  // judged.
  const int errorsBefore = ErrorLines();
  // Six texts are sent. The one naming nobody_1 is well-formed and merely has no requester, which
  // leaves five unreadable ones and explains the minimum of 5. The last text carries the real name
  // but lacks its closing quote and brace, so a name must not be picked out of broken JSON.
  for (const std::string& bad :
       {std::string("not json"), std::string("[1,2]"), std::string("\"text\""), std::string(R"({"callBackName":7})"),
        std::string(R"({"callBackName":"nobody_1"})"), std::string(R"({"callBackName":")") + name})  // cut short
    Answer(bad);
  EXPECT_EQ(calls, 0);
  EXPECT_GE(ErrorLines() - errorsBefore, 5) << "each unreadable answer is logged";
  // Members of the wrong type are left at their defaults; the requester is still called, once.
  bool ok = true;
  std::shared_ptr<VornNormalAssetsInfoData> record;
  // This second query is now the last command, so AnswerLast addresses it. The first query stays
  // unanswered, and the shared counter goes from 0 to 1.
  gateway->QueryAssetInfo([&](bool r, std::shared_ptr<VornNormalAssetsInfoData> d) {
    ok = r, record = d;
    ++calls;
  });
  // The text "yes" is not a boolean, so ret stays false and the requester gets false. The text "7"
  // is not converted either: the id stays 0.
  AnswerLast(R"("ret":"yes","getStrategyId":"7","getAssetStockList":{"a":1},"getUid":null)");
  AnswerLast(R"("ret":true)");
  ASSERT_EQ(calls, 1);
  EXPECT_FALSE(ok);
  EXPECT_EQ(record->getStrategyId, 0);
  EXPECT_FALSE(record->getAssetStockList.has_value());
  EXPECT_FALSE(record->getUid.has_value());
}

// The registration must be gone even when the callback throws, or a repeated answer would run the
// requester twice.
TEST_F(BriselAnswers, ARequesterWhoseCallbackThrowsIsNotCalledAgain) {
  int calls = 0;
  gateway->Logout([&](bool, std::shared_ptr<VornResultsData>) {
    ++calls;
    throw std::runtime_error("requester failed");
  });
  const std::string name = SentCallBackName();
  // The platform is called directly instead of through a posted message. Whether the exception
  // gets out is left open: the catch blocks accept both outcomes, and the count alone decides.
  try {
    platform->PlatformCallBack(R"({"callBackName":")" + name + R"(","ret":true})");
  } catch (const std::exception&) {}
  try {
    platform->PlatformCallBack(R"({"callBackName":")" + name + R"(","ret":true})");
  } catch (const std::exception&) {}
  EXPECT_EQ(calls, 1);
}

TEST_F(BriselAnswers, OnTheDesktopEveryCommandIsAnsweredWithAFailure) {
  // The recording back end is removed first, so that the simulated one handles the commands from
  // here on.
  engine::NativeBridge::Get().SetBackend(nullptr);
  SimulatedNativeBackend::Install();
  std::vector<std::shared_ptr<VornResultsData>> answers;
  // Shared by four requests. The wrappers below turn their own record types into the base record,
  // so one list can hold them all.
  auto keep = [&](bool ok, std::shared_ptr<VornResultsData> r) {
    EXPECT_FALSE(ok);
    answers.push_back(r);
  };
  gateway->BriselInit(keep, false);
  gateway->GetUserInfo([&](bool ok, std::shared_ptr<VornUserBeanData> r) { keep(ok, r); });
  gateway->DoMission("m1", 1, [&](bool ok, std::shared_ptr<VornNormalMissionResultData> r) { keep(ok, r); });
  gateway->ShowAd("OwnEvent", VornAdCallData::CreateByShow(1, "s"),
                  [&](bool ok, std::shared_ptr<VornAdResultsData> r) { keep(ok, r); });
  // This query returns its result at once and takes no callback, so it adds nothing to the list.
  EXPECT_FALSE(gateway->IsReadyByAD(1));
  EXPECT_TRUE(answers.empty()) << "answers come later, as the device's do";
  eng->StepFrames(2);
  // Four answers are due: one each for init, user info, mission and ad. The ad goes out under its
  // own event name and must be answered as well.
  ASSERT_EQ(answers.size(), 4u);
  for (const auto& a : answers) {
    EXPECT_EQ(a->msg, "The reward service is not on this device.");
    EXPECT_EQ(a->code, -1);
  }
}

}  // namespace
}  // namespace Vorn::Testing
