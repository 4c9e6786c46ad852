/*
 * Exercises device-facing parts of the platform component through the fixture's fake native
 * backend and the replaceable PlatformEnvironment hooks. Plain requests are checked by the class,
 * method and arguments that reach the bridge; other tests script an answer or a device state and
 * look at what the component makes of it. Posted native messages are followed by an engine step
 * before their effect is checked, and the network tests move engine time forward to reach the
 * delayed re-checks. The last test follows errors to the native exception report.
 */
#include <gtest/gtest.h>

#include <map>

#include "PlatformTestFixture.h"
#include "engine/time/Time.h"
#include "framework/VornDebug.h"
#include "framework/VornLogHelper.h"

namespace Vorn::Testing {
namespace {

using Device = PlatformFixture;

TEST_F(Device, StraightCallsAndCustomMethodsReachTheirNativeNames) {
  // Pairs one platform operation with the single native call it must cause.
  struct Row {
    std::function<void()> op;
    std::string cls, method;
    std::vector<engine::NativeValue> args;
  };
  const std::string svc = kService, base = kBase;
  using V = std::vector<engine::NativeValue>;
  // Arguments compare as typed values: Rate(4) must arrive as the number 4, while GotoReview(5)
  // must arrive as the text "5".
  std::vector<Row> rows = {
      {[&] { platform->HideLogo(); }, svc, "hideLogo", {}},
      {[&] { platform->Vibrate(30); }, svc, "vibrate", {30}},
      {[&] { platform->ToShare("t", "c", "u"); }, svc, "toShare",
       V{std::string("t"), std::string("c"), std::string("u")}},
      {[&] { platform->Rate(4); }, svc, "rate", {4}},
      {[&] { platform->DownloadApp("u"); }, svc, "downloadApp", V{std::string("u")}},
      {[&] { platform->CopyToClipboard("x"); }, base, "customMethod",
       V{std::string("copyTextToClipboard"), std::string("x")}},
      {[&] { platform->ExitGame(); }, base, "customMethod", V{std::string("ExitGame"), std::string("")}},
      {[&] { platform->GotoReview(5); }, base, "customMethod", V{std::string("GotoReview"), std::string("5")}},
      {[&] { platform->PrivacyPolicy(); }, base, "customMethod",
       V{std::string("PrivacyPolicy"), std::string("privacy")}},
      {[&] { platform->OpenSubscribeUrl(); }, base, "customMethod",
       V{std::string("PrivacyPolicy"), std::string("subscribe")}},
      {[&] { platform->CMPPolicy("p"); }, base, "customMethod", V{std::string("CMPPolicy"), std::string("p")}},
      {[&] { platform->CMPPolicyRequest(); }, base, "customMethod",
       V{std::string("CMPPolicy"), std::string("request")}},
      {[&] { platform->CMPPolicyReset(); }, base, "customMethod", V{std::string("CMPPolicy"), std::string("reset")}},
      {[&] { platform->LogPerfStart("s"); }, base, "customMethod", V{std::string("LogPerfStart"), std::string("s")}},
      {[&] { platform->LogPerfStop("s"); }, base, "customMethod", V{std::string("LogPerfStop"), std::string("s")}},
      {[&] { platform->GetDeviceLevel(); }, base, "customMethodByString",
       V{std::string("GetDeviceLevel"), std::string("")}},
      {[&] { platform->GetPrivacyPolicyUrl(); }, base, "customMethodByString",
       V{std::string("PrivacyPolicy"), std::string("privacy")}},
      {[&] { platform->GetSubscribeUrl(); }, base, "customMethodByString",
       V{std::string("PrivacyPolicy"), std::string("subscribe")}},
      {[&] { platform->CMPPolicyStatus(); }, base, "customMethodByString",
       V{std::string("CMPPolicy"), std::string("consentStatus")}},
      {[&] { platform->SendEvent("ev", std::string("{}")); }, base, "onEventCount",
       V{std::string("ev"), std::string("{}")}},
      {[&] { platform->OnUserProperty("k", "v"); }, base, "onUserProperty", V{std::string("k"), std::string("v")}},
      {[&] { platform->OnEventUserProperty("k", "v"); }, base, "onEventUserProperty",
       V{std::string("k"), std::string("v")}},
      {[&] { platform->OnLoginOut(); }, svc, "OnLoginOut", {}},
      {[&] { platform->IsVisitor(); }, svc, "isVisitor", {}},
      {[&] { platform->GetVersionCode(); }, svc, "getVersionCode", {}},
      {[&] { platform->IsIphoneX(); }, base, "isIphoneX", {}},
      {[&] { platform->GetChannel(); }, base, "getChannel", {}},
      {[&] { platform->CheckAd(AdsType::AT_Native, "n"); }, base, "checkAd", V{5, std::string("n")}},
      {[&] { platform->CloseAd(AdsType::AT_Banner_Top); }, base, "closeAd", {1}},
  };
  for (auto& row : rows) {
    // Clearing first means that the call found below was made by this row and not left over from
    // the one before.
    fake->Clear();
    row.op();
    // A missing or extra call ends the test here, because Last() would then describe the wrong
    // call or none.
    ASSERT_EQ(fake->calls().size(), 1u) << row.method;
    EXPECT_EQ(Last().className, row.cls) << row.method;
    EXPECT_EQ(Last().method, row.method);
    EXPECT_EQ(Last().args, row.args) << row.method;
  }
  fake->Clear();
  platform->CheckVersion();
  EXPECT_EQ(platform->GetIDFVAndUA(), "");
  EXPECT_TRUE(fake->calls().empty());
}

// Case does not matter, so "TrUe" counts as true; other text, empty text and a null answer give
// false.
TEST_F(Device, JoinChatGroupReadsOnlyTrueOrFalse) {
  for (auto [answer, expected] : std::vector<std::pair<engine::NativeValue, bool>>{{std::string("true"), true},
                                                                                   {std::string("FALSE"), false},
                                                                                   {std::string("TrUe"), true},
                                                                                   {std::string("yes"), false},
                                                                                   {std::string(""), false},
                                                                                   {engine::NativeValue(), false}}) {
    fake->SetResult("customMethodByString", answer);
    EXPECT_EQ(platform->JoinChatGroup("key"), expected) << S(answer);
  }
  EXPECT_EQ(Last().args[1], engine::NativeValue(std::string("key")));
}

TEST_F(Device, DebugSwitchAndIpadModel) {
  // Only the exact text "1" turns debugging on. The first row leaves the flag true, so the second
  // also shows that a rejected text clears it instead of leaving it as it was.
  for (auto [text, on] :
       std::vector<std::pair<std::string, bool>>{{"1", true}, {"true", false}, {"01", false}, {"", false}}) {
    platform->IsOpenDebug(text);
    EXPECT_EQ(platform->IsDebug, on) << text;
  }
  // Case and surrounding spaces are ignored, and text may follow the word, as in "iPad8,1". "ip"
  // covers a model name shorter than the word itself.
  for (auto [model, ipad] : std::vector<std::pair<std::string, bool>>{
           {"iPad8,1", true}, {" IPAD ", true}, {"iPhone12,1", false}, {"ip", false}, {"PC", false}}) {
    // The init capture gives the hook its own copy of the model, because the hook stays installed
    // after this round's loop variable has ended.
    PlatformEnvironment::GetDeviceModel = [m = model] { return m; };
    EXPECT_EQ(platform->IsIpad(), ipad) << model;
  }
}

TEST_F(Device, BackgroundSimulationKeepsTheVolumesOfTheFirstMute) {
  std::map<std::string, float> volumes{{"Music", 0.7f}, {"Sound", 0.4f}};
  PlatformEnvironment::GetGroupVolume = [&](const std::string& g) { return volumes[g]; };
  PlatformEnvironment::SetGroupVolume = [&](const std::string& g, float v) { volumes[g] = v; };

  // A resume with nothing muted leaves the volumes alone.
  platform->SimulateBackgroundAction("0");
  EXPECT_FLOAT_EQ(volumes["Music"], 0.7f);

  // At the second mute the volumes already read 0. Saving them again would make the resume restore
  // 0 instead of 0.7 and 0.4.
  engine::NativeBridge::Get().PostMessage("SimulateBackgroundAction", "1");
  engine::NativeBridge::Get().PostMessage("SimulateBackgroundAction", "1");
  // One step must be enough to handle both posted messages.
  eng->Step();
  EXPECT_FLOAT_EQ(volumes["Music"], 0);
  EXPECT_FLOAT_EQ(volumes["Sound"], 0);
  EXPECT_EQ(engine::Time::timeScale(), 0);  // game time stopped
  platform->SimulateBackgroundAction("0");
  EXPECT_FLOAT_EQ(volumes["Music"], 0.7f);
  EXPECT_FLOAT_EQ(volumes["Sound"], 0.4f);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

// Puts reachability and the probe under the test's control. A started probe waits in pending until
// Answer ends it, so a test decides when and how it finishes.
class Network : public PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    PlatformEnvironment::GetReachability = [this] { return reach; };
    PlatformEnvironment::StartDoCheckNet = [this](std::function<void(bool)> cb) {
      // Counted even when the request is ignored below, so starts tells how often the component
      // asked, not how many probes ran.
      ++starts;
      if (!pending) pending = std::move(cb);  // ignored while one runs
    };
    PlatformEnvironment::StopCheckNet = [this] {
      ++stops;
      pending = nullptr;
    };
  }
  void Answer(bool ok) {
    // The callback is taken out and pending emptied before it runs, because it may start the next
    // probe; emptying pending afterwards would lose that one.
    auto cb = std::move(pending);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
    // later checks on pending.
    pending = nullptr;
    // ASSERT_TRUE leaves only this helper; the calling test records the failure and goes on.
    ASSERT_TRUE(cb);
    cb(ok);
  }
  PlatformEnvironment::Reachability reach = PlatformEnvironment::Reachability::ReachableViaLocalAreaNetwork;
  std::function<void(bool)> pending;
  int starts = 0, stops = 0;
};

TEST_F(Network, FailedProbesRecheckEverySixtySecondsTenTimesAtMost) {
  config->SetCustomBool("OpenCheckNet", true);
  engine::NativeBridge::Get().PostMessage("EnterForeground", "");
  eng->Step();
  EXPECT_EQ(platform->EnumNetWorkState, EnumNetWorkState::Wifi);
  EXPECT_TRUE(platform->GetNetWorkIsOpen());
  Answer(false);
  // The device still reports a connection but the probe failed, so the state moves from Wifi to
  // AloneAPPNotNet and a re-check falls due 60 s later.
  EXPECT_EQ(platform->EnumNetWorkState, EnumNetWorkState::AloneAPPNotNet);
  // Each round stops at 59.9 s, when no probe may be waiting yet, then passes the 60 s mark with
  // 0.2 s more. Nine rounds follow the first failure, so the count ends at 1 + 9 = 10.
  for (int i = 1; i < 10; ++i) {
    eng->StepSeconds(59.9);
    EXPECT_FALSE(pending) << i;
    eng->StepSeconds(0.2);
    ASSERT_TRUE(pending) << i;  // the delayed update probed again
    Answer(false);
  }
  EXPECT_EQ(platform->mAloneNotNetCheckCount, 10);
  // The tenth failure still scheduled a re-check. When that one fails too, no timer follows and
  // the count stays at 10, which makes eleven probes in all.
  eng->StepSeconds(61);
  ASSERT_TRUE(pending);  // the tenth re-check
  Answer(false);
  eng->StepSeconds(200);
  EXPECT_FALSE(pending);  // no further timer
  EXPECT_EQ(platform->mAloneNotNetCheckCount, 10);

  // A later successful probe sets the device's state.
  platform->RecoveryCheckNetWork();
  Answer(true);
  EXPECT_EQ(platform->EnumNetWorkState, EnumNetWorkState::Wifi);
}

TEST_F(Network, NoConnectionStopsTheProbeWhateverTheFlag) {
  config->SetCustomBool("OpenCheckNet", true);
  platform->RecoveryCheckNetWork();
  EXPECT_TRUE(pending);
  reach = PlatformEnvironment::Reachability::NotReachable;
  // Losing the connection drops the waiting probe through the stop hook, so a late answer cannot
  // replace the No state.
  platform->RecoveryCheckNetWork();
  EXPECT_EQ(platform->EnumNetWorkState, EnumNetWorkState::No);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(pending);
  EXPECT_EQ(starts, 1);
  reach = PlatformEnvironment::Reachability::ReachableViaCarrierDataNetwork;
  config->SetCustomBool("OpenCheckNet", false);
  // With the flag off, the state comes straight from reachability: carrier data gives Mobile
  // without waiting for a probe.
  platform->RecoveryCheckNetWork();
  EXPECT_EQ(platform->EnumNetWorkState, EnumNetWorkState::Mobile);
  EXPECT_EQ(starts, 1);  // no probe without the flag
}

TEST_F(Device, ErrorReportGoesToTheNativeLayerOnce) {
  DebugOn();
  VornLogHelper::LogMessageReceived();  // errors of the log are reported through the component
  const std::string trace = "Game.A.B () (at Assets/A.cs:3)\n";
  // The report's own error line comes back through the log hook and is not reported again.
  platform->RecordCustomException("E", "r", trace);
  ASSERT_EQ(fake->exceptions().size(), 1u);
  EXPECT_EQ(fake->exceptions()[0].second.message, "E:r");
  ASSERT_FALSE(fake->CallsOf("customMethod").empty());
  EXPECT_EQ(fake->CallsOf("customMethod").back().args[0], engine::NativeValue(std::string("LogNormal")));
  // An error logged anywhere is reported once.
  fake->Clear();
  VornDebug::Error("Something: failed", trace);
  // Shut down before the asserts, since a failing ASSERT returns at once and would skip it.
  VornLogHelper::Shutdown();
  ASSERT_EQ(fake->exceptions().size(), 1u);
  // The space after the colon in the logged text is gone in the report, so the search text has
  // none.
  EXPECT_NE(fake->exceptions()[0].second.message.find("Something:failed"), std::string::npos);
}

}  // namespace
}  // namespace Vorn::Testing
