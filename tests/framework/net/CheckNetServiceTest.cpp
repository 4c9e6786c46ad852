#include <gtest/gtest.h>

#include "NetTestSupport.h"
#include "framework/net/CheckNetService.h"

namespace Vorn::test {
namespace {

class CheckNetServiceTest : public NetServiceTest {
 protected:
  void SetUp() override {
    NetServiceTest::SetUp();
    svc_ = CheckNetService::Instance();
    savedUrls_ = svc_->mCheckUrls;
    svc_->mCheckUrls = {"http://first.invalid/", "http://second.invalid/"};
  }
  void TearDown() override {
    svc_->StopCheckNet();
    svc_->mCheckUrls = savedUrls_;
    NetServiceTest::TearDown();
  }
  // Answers every probe sent since `from`: the ones to `failUrl` fail, the others succeed.
  size_t AnswerProbes(size_t from, const std::string& failUrl, const std::string& failUrl2 = "") {
    size_t i = from;
    for (; i < transport_.sent.size(); ++i) {
      const auto& s = transport_.sent[i];
      EXPECT_EQ(s.request.method, "GET");
      EXPECT_TRUE(s.request.body.empty());
      if (s.request.url == failUrl || s.request.url == failUrl2) {
        transport_.Fail(s.serialId);
      } else {
        transport_.Succeed(s.serialId, "<html>any page</html>");
      }
    }
    return i;
  }
  // Runs frames, answering probes as they come, until no probe is outstanding.
  void RunCheck(const std::string& failUrl, const std::string& failUrl2 = "") {
    size_t answered = 0;
    for (int frame = 0; frame < 60 && (answered < transport_.sent.size() || svc_->mDoChecking); ++frame) {
      answered = AnswerProbes(answered, failUrl, failUrl2);
      Frames(1);
    }
  }
  std::vector<std::string> Urls() const {
    std::vector<std::string> urls;
    for (const auto& s : transport_.sent) urls.push_back(s.request.url);
    return urls;
  }

  CheckNetService* svc_ = nullptr;
  std::vector<std::string> savedUrls_;
};

TEST_F(CheckNetServiceTest, FirstAddressRefusedThenSecondAnswers) {
  std::vector<bool> answers;
  svc_->StartDoCheckNet([&](bool ok) { answers.push_back(ok); });
  // A second start during the check is ignored and never called.
  bool secondCalled = false;
  svc_->StartDoCheckNet([&](bool) { secondCalled = true; });
  RunCheck("http://first.invalid/");
  EXPECT_EQ(Urls(), (std::vector<std::string>{"http://first.invalid/", "http://first.invalid/", "http://first.invalid/",
                                              "http://second.invalid/"}));
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FALSE(secondCalled);
  EXPECT_FALSE(svc_->mDoChecking);
}

TEST_F(CheckNetServiceTest, BothAddressesRefusedAnswersFalseOnceAfterSixProbes) {
  std::vector<bool> answers;
  svc_->StartDoCheckNet([&](bool ok) { answers.push_back(ok); });
  RunCheck("http://first.invalid/", "http://second.invalid/");
  EXPECT_EQ(transport_.sent.size(), 6u);
  EXPECT_EQ(answers, std::vector<bool>{false});

  // The next check starts again at the first address.
  transport_.sent.clear();
  svc_->StartDoCheckNet([&](bool ok) { answers.push_back(ok); });
  RunCheck("");
  EXPECT_EQ(Urls(), std::vector<std::string>{"http://first.invalid/"});
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(CheckNetServiceTest, StoppedCheckIgnoresItsProbes) {
  int calls = 0;
  svc_->StartDoCheckNet([&](bool) { ++calls; });
  ASSERT_EQ(transport_.sent.size(), 1u);
  svc_->StopCheckNet();
  RunCheck("http://first.invalid/");
  // The failed probe neither retries nor answers anyone.
  EXPECT_EQ(transport_.sent.size(), 1u);
  EXPECT_EQ(calls, 0);

  // A probe of a stopped check that succeeds late does not end a newer check.
  svc_->StartDoCheckNet([&](bool) { ++calls; });
  const size_t newer = transport_.sent.size();
  svc_->StopCheckNet();
  std::vector<bool> answers;
  svc_->StartDoCheckNet([&](bool ok) { answers.push_back(ok); });
  transport_.Succeed(transport_.sent[newer - 1].serialId, "ok");  // the stopped check's probe
  transport_.Fail(transport_.sent.back().serialId);
  Frames(2);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(svc_->mCheckCount, 1);
  RunCheck("http://first.invalid/");
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Vorn::test
